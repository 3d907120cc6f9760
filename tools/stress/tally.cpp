/*
 * Keeps counts in nested maps, by heading and then by name, and prints both in sorted order. The
 * first add() creates an entry at zero; get() creates nothing and answers 0 for whatever is
 * absent.
 */
#include "tools/stress/tally.h"

#include <fmt/format.h>

#include <vector>

namespace tresk::stress {

void Tally::add(std::string_view heading, std::string_view name, std::int64_t count) {
    counts_[std::string(heading)][std::string(name)] += count;
}

std::int64_t Tally::get(std::string_view heading, std::string_view name) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto group = counts_.find(heading);
    if (group == counts_.end()) return 0;
    const auto entry = group->second.find(name);
    return entry == group->second.end() ? 0 : entry->second;
}

void Tally::print() const {
    for (const auto& [heading, group] : counts_) {
        std::vector<std::string> entries;
        for (const auto& [name, count] : group) entries.push_back(fmt::format("{} {}", name, count));
        fmt::print("{}: {}\n", heading, fmt::join(entries, ", "));
    }
}

}  // namespace tresk::stress
