#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace tresk::fuzz {

/// Every choice of a case, drawn from its seed.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator_(seed) {}

    std::size_t below(std::size_t limit) { return limit == 0 ? 0 : generator_() % limit; }
    int between(int least, int most) { return least + static_cast<int>(below(most - least + 1)); }
    bool oneIn(std::size_t count) { return below(count) == 0; }

    /// The range must not be empty.
    template <class Range>
    const auto& pick(const Range& range) {
        return *std::next(std::begin(range), below(std::size(range)));
    }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return pick(choices);
    }

private:
    std::mt19937 generator_;
};

}  // namespace tresk::fuzz
