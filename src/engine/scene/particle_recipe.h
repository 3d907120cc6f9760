#pragma once

#include <string>

#include "engine/geometry.h"

namespace engine {

/// The contents of a particle file. Lengths are in design units, times in seconds and angles in degrees.
struct ParticleRecipe {
    /// Each particle draws its own value, at most `variance` from the mean.
    struct Varying {
        float mean = 0;
        float variance = 0;
    };

    /// A file that cannot be read is reported and gives a recipe for no particles.
    static ParticleRecipe load(const std::string& path);

    std::string frame;
    std::size_t maxParticles = 0;
    /// How long the source emits; for ever when negative.
    float duration = 0;
    float emissionRate = 0;
    bool additive = false;
    Vec2 gravity;
    /// Half the width and height of the source.
    Vec2 spread;
    Color startColor;
    Color endColor;
    /// How much darker, from 0 to 1, each channel of a particle may be.
    float colorVariance = 0;
    Varying life;
    /// Anticlockwise from the right: 90 is up.
    Varying angle;
    Varying speed;
    Varying startSize;
    Varying endSize;
    Varying spin;
};

}  // namespace engine
