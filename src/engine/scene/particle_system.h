#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"
#include "engine/scene/particle_recipe.h"

namespace engine {

/// Emits small pictures around its position, as a particle file describes, from the moment it is running.
class ParticleSystem : public Node {
public:
    /// A file that cannot be read is reported and gives a system that emits nothing.
    explicit ParticleSystem(const std::string& file);

    /// Drops the live particles and emits again from the start.
    void restart();
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

    void onEnter() override;
    void update(float seconds) override;

protected:
    ParticleSystem(const ParticleSystem&) = default;
    RefPtr<Node> cloneAlone() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float spin = 0;
        Color tint;
    };

    void emit();

    ParticleRecipe recipe_;
    RefPtr<SpriteFrame> frame_;
    std::vector<Particle> particles_;
    /// Its own generator: decoration must not change the cards that a seed deals.
    std::minstd_rand random_;
    float elapsed_ = 0;
    float due_ = 0;
};

}  // namespace engine
