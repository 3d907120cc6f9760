/*
 * Simulates and draws the particles of one recipe. Each update first ages and moves the live
 * particles and drops the expired ones, then emits new ones for the time that has passed. Drawing
 * changes nothing: it derives size, turn and colour from a particle's age. It relies on update()
 * and emit() to keep every age below a positive life.
 */
#include "engine/scene/particle_system.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace engine {
namespace {

Color mix(Color from, Color to, float t) {
    const auto channel = [=](float x, float y) { return static_cast<std::uint8_t>(std::lerp(x, y, t)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& file) : recipe_(ParticleRecipe::load(file)) {
    if (!recipe_.frame.empty()) frame_ = spriteFrames().requirePicture(recipe_.frame);
}

// The generator is not reset, so a restart goes on with new random values.
void ParticleSystem::restart() {
    particles_.clear();
    elapsed_ = 0;
    due_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += recipe_.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Must come before drawing: a particle past its life would push the colour blend in mix()
    // beyond its end points, and the cast to a byte out of range.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // Only the part of the step within the duration emits. With a duration of 1, 0.95 elapsed and
    // a step of 0.1, that is 0.05 seconds.
    const float emitting = recipe_.duration < 0 ? seconds : std::clamp(recipe_.duration - elapsed_, 0.f, seconds);
    elapsed_ += seconds;
    // The fraction of a particle carries over: 25 per second over 0.1 seconds makes 2.5, so two
    // are emitted and 0.5 stays due. Particles that find no room are still counted off, so no
    // burst follows once room appears.
    for (due_ += emitting * recipe_.emissionRate; due_ >= 1; --due_) {
        if (particles_.size() < recipe_.maxParticles) emit();
    }
}

void ParticleSystem::emit() {
    const auto between = [this](float low, float high) {
        return std::lerp(low, high, std::generate_canonical<float, 16>(random_));
    };
    const auto vary = [&](ParticleRecipe::Varying value) { return value.mean + value.variance * between(-1, 1); };
    // A variance of 0.2 gives channels from 204 to 255, which darken the blended colour when
    // drawing multiplies by them.
    const auto shade = [&] { return static_cast<std::uint8_t>(255 * between(1 - recipe_.colorVariance, 1)); };

    const float angle = vary(recipe_.angle) * kRadiansPerDegree;
    const Particle particle{
        .position = {vary({0, recipe_.spread.x}), vary({0, recipe_.spread.y})},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * vary(recipe_.speed),
        .life = vary(recipe_.life),
        .startSize = std::max(vary(recipe_.startSize), 0.f),
        .endSize = std::max(vary(recipe_.endSize), 0.f),
        .spin = vary(recipe_.spin),
        .tint = {shade(), shade(), shade()},
    };
    // A life of zero or less can come out of the variance; draw() divides by it.
    if (particle.life > 0) particles_.push_back(particle);
}

RefPtr<Node> ParticleSystem::cloneAlone() const {
    return new ParticleSystem(*this);
}

void ParticleSystem::draw(Canvas& canvas, const DrawState& state) const {
    if (!frame_) return;
    constexpr Rect kUnitSquare{{-0.5f, -0.5f}, {1, 1}};
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const float size = std::lerp(particle.startSize, particle.endSize, t);
        const float turn = particle.spin * particle.age * kRadiansPerDegree;
        const float cosine = size * std::cos(turn);
        const float sine = size * std::sin(turn);
        // Scales by `size`, turns and then moves the unit square. The square is centred on the
        // origin, so the particle spins about its own middle.
        const Transform place{cosine, -sine, sine, cosine, particle.position.x, particle.position.y};
        canvas.drawFrame(*frame_, kUnitSquare, state.transform * place,
                         mix(recipe_.startColor, recipe_.endColor, t) * particle.tint * state.color,
                         recipe_.additive ? Blend::Additive : Blend::Normal);
    }
}

}  // namespace engine
