#pragma once
// ParticleSystem: bursts of small round particles (hit sparks, dust), thrown out in every direction,
// pulled down by gravity, bouncing off the ground, fading and shrinking until their lifetime ends.
// They move with the scaled game time, so they freeze with a paused game. Positions are in the world,
// not relative to the object.

#include "engine/core/Component.h"
#include "engine/random/Random.h"
#include "engine/render/BlendMode.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

namespace Engine {

struct ParticleBurst {
    glm::vec3 position{0.0f};
    int count = 16;
    glm::vec4 color{1.0f, 0.85f, 0.4f, 1.0f};
    // Starting speeds are spread between half of this and all of it, in units per second.
    float speed = 4.0f;
    float lifetime = 0.6f;
    // Downward acceleration, units per second squared.
    float gravity = 9.81f;
    // Diameter, in world units.
    float size = 0.15f;
    // How far out from the position along their directions the particles start, up to this many units,
    // so that a burst shows at once around something solid, even while the game is held still.
    float spread = 0.0f;
    // Additive for sparks and glows that light up what they cross; Opaque draws as Alpha.
    BlendMode blend = BlendMode::Alpha;
};

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};
    float size = 0.0f;
    float gravity = 0.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
    BlendMode blend = BlendMode::Alpha;

    float Progress() const { return age / lifetime; }
    // Full colour at birth, transparent at the end of life.
    glm::vec4 CurrentColor() const;
    // Half of the starting size at the end of life.
    float CurrentSize() const;
};

class ParticleSystem final : public Component {
public:
    // Past this many, a burst makes fewer particles.
    static constexpr int MaxParticles = 2048;

    void Emit(const ParticleBurst& burst);
    void Update() override;
    // Advances every particle by `deltaTime` seconds and drops the ones whose life is over.
    void Simulate(float deltaTime);

    std::span<const Particle> Particles() const { return _particles; }
    int AliveCount() const { return static_cast<int>(_particles.size()); }

private:
    std::vector<Particle> _particles;
    // Effects draw from their own numbers, so that a spark more or less leaves the game's random
    // sequence, and with it a seeded run, unchanged.
    RandomSource _random{0x5eed};
};

} // namespace Engine
