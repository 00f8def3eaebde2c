#pragma once
// The player's fighter on its start mark: a body of primitive shapes on the bones its animator poses
// (torso, head, two gloves wearing the skin the series picks), its states, actions, stamina and
// upgrades, and the camera, just behind and above its head, looking over both gloves at the enemy.

#include "engine/EngineFwd.h"
#include "game/FendraFwd.h"

namespace Fendra::Scenes {

// The layers of the fighters' bodies; the player's punches look for the enemy's.
inline constexpr int EnemyLayer = 9;
inline constexpr int PlayerLayer = 10;
// The player's own head and torso, which its camera, sitting just behind them, does not draw.
inline constexpr int OwnBodyLayer = 11;

Player::PlayerController& BuildPlayer(Engine::Scene& scene, FightingSystem::FightingManager& fight,
                                      const ArenaEffects& effects);

} // namespace Fendra::Scenes
