/*
 * Turns a particle file into a recipe of plain values, so that the emitter needs no lookups while
 * it runs. Small lambdas each read one kind of value by key, and the recipe is built from them in
 * one go. A file without a root gives the default recipe, whose limit of zero particles emits
 * nothing.
 */
#include "engine/scene/particle_recipe.h"

#include <algorithm>

#include "engine/platform/diagnostics.h"
#include "engine/storage/property_list.h"

namespace engine {

ParticleRecipe ParticleRecipe::load(const std::string& path) {
    constexpr float kLargestNumber = 10'000;
    const PropertyList file(path);
    if (!file.root()) return {};

    const auto value = [&](const std::string& key) { return findValue(file.root(), key); };
    // Reports a number beyond 10,000 either way and replaces it with 0; NaN fails the comparison
    // too. The bound also keeps the later cast of `maxParticles` to an integer defined.
    const auto number = [&](const std::string& key) {
        const float read = value(key).text().as_float();
        if (std::abs(read) <= kLargestNumber) return read;
        diagnostics::reportDamaged(path, key + " is out of range");
        return 0.f;
    };
    const auto varying = [&](const std::string& key) { return Varying{number(key), number(key + "Variance")}; };
    const auto color = [&](const std::string& key) { return parseColor(value(key).child_value()).value_or(kWhite); };

    ParticleRecipe recipe{
        .frame = value("frame").child_value(),
        .maxParticles = static_cast<std::size_t>(std::max(number("maxParticles"), 0.f)),
        .duration = number("duration"),
        .emissionRate = number("emissionRate"),
        .additive = std::string_view(value("additive").name()) == "true",
        .gravity = {number("gravityX"), number("gravityY")},
        .spread = {number("spreadX"), number("spreadY")},
        .startColor = color("startColor"),
        .endColor = color("endColor"),
        .colorVariance = std::clamp(number("colorVariance"), 0.f, 1.f),
        .life = varying("life"),
        .angle = varying("angle"),
        .speed = varying("speed"),
        .startSize = varying("startSize"),
        .endSize = varying("endSize"),
        .spin = varying("spin"),
    };
    if (recipe.frame.empty()) diagnostics::reportDamaged(path, "names no frame");
    return recipe;
}

}  // namespace engine
