#include "core/run_state.h"

#include <algorithm>

namespace tresk::RunState {
namespace {

/// Made on first use: the values register while the program loads, in no order between files.
std::vector<Entry>& registry() {
    static std::vector<Entry> kept;
    return kept;
}

}  // namespace

std::vector<std::string_view> Entry::names() const {
    constexpr std::string_view kApart = ", ";
    std::vector<std::string_view> names;
    for (std::string_view rest = name; !rest.empty();) {
        const std::size_t end = std::min(rest.find(kApart), rest.size());
        names.push_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + kApart.size(), rest.size()));
    }
    return names;
}

const std::vector<Entry>& entries() {
    return registry();
}

void add(Entry entry) {
    registry().push_back(std::move(entry));
}

void reset(Scope scope) {
    for (const Entry& entry : registry()) {
        if (entry.scope == scope) entry.reset();
    }
}

void resetAll() {
    for (const Entry& entry : registry()) entry.reset();
}

}  // namespace tresk::RunState
