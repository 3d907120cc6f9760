#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace tresk::stress {

/// Counts what a run has done and reached, under headings.
class Tally {
public:
    void add(std::string_view heading, std::string_view name, std::int64_t count = 1);
    std::int64_t get(std::string_view heading, std::string_view name) const;
    /// One line a heading.
    void print() const;

private:
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    ByName<ByName<std::int64_t>> counts_;
};

}  // namespace tresk::stress
