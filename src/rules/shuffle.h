#pragma once

#include <utility>
#include <vector>

#include "core/random.h"

namespace tresk {

/// One Fisher-Yates pass. Unlike `std::shuffle` its draws are fixed, so a seed always gives the same order.
template <typename T>
void shuffle(std::vector<T>& items) {
    const int last = static_cast<int>(items.size()) - 1;
    for (int i = 0; i < last; ++i) {
        if (const int offset = GameUtils::randomIntInRange(0, last - i)) std::swap(items[i], items[i + offset]);
    }
}

}  // namespace tresk
