#pragma once

#include <random>

namespace engine::random {

/// The generator behind every random choice of the game. The director seeds it.
inline std::mt19937& generator() {
    static std::mt19937 shared;
    return shared;
}

}  // namespace engine::random
