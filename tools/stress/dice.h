#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace tresk::stress {

/// The tester's own random choices, apart from the game's.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator_(seed) {}

    std::size_t below(std::size_t count) { return count == 0 ? 0 : generator_() % count; }
    int between(int least, int most) { return least + static_cast<int>(below(most - least + 1)); }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    bool chance(unsigned percent) { return below(100) < percent; }
    /// From 0 up to, but not including, the limit.
    double upTo(double limit) { return limit * static_cast<double>(generator_()) / (std::mt19937::max() + 1.0); }
    /// There must be a choice.
    const auto& oneOf(const auto& choices) {
        return *std::next(std::begin(choices), static_cast<std::ptrdiff_t>(below(std::size(choices))));
    }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }

private:
    std::mt19937 generator_;
};

}  // namespace tresk::stress
