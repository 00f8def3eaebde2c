#pragma once
// The stage fights happen on: the sun, a round platform on a meadow with the fighters' two start
// marks, pillars with lanterns behind it, banners and a lantern string (ArenaDressing.h), hills and
// drifting clouds on the horizon, and the effects (particles, damage numbers) hits use.
// The camera comes with the player, who looks from its mark across to the enemy's.

#include "engine/EngineFwd.h"
#include "engine/core/Scene.h"

#include <glm/vec3.hpp>

namespace Fendra::Scenes {

// The fighters start a little farther apart than the player likes to fight, along +z.
inline constexpr glm::vec3 PlayerMark{0.0f, 0.0f, -0.5f};
inline constexpr glm::vec3 EnemyMark{0.0f, 0.0f, 0.5f};

// What the camera clears to, the sky at the horizon, and the sky overhead.
inline constexpr glm::vec3 SkyColor{0.56f, 0.78f, 0.98f};
inline constexpr glm::vec3 ZenithColor{0.20f, 0.45f, 0.86f};

// What the floor collider is on, for the fighters' grounding.
inline constexpr int GroundLayer = 8;

struct ArenaEffects {
    Engine::ParticleSystem& particles;
    Engine::DamageNumbers& damageNumbers;
};

ArenaEffects BuildArenaSet(Engine::Scene& scene);

} // namespace Fendra::Scenes
