#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace tresk {

/// Truncates toward zero like a cast, but is defined for every double: out of range gives the nearer limit, NaN 0.
template <std::signed_integral Int = int>
Int saturate(double value) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Int>(value);
}

/// For counters that come from saved or remote data, and so may already stand at a limit.
inline int saturatingAdd(int a, int b) {
    return saturate(static_cast<double>(a) + b);
}

}  // namespace tresk
