#pragma once
// The fight's own interface, over the game's: both fighters' health bars, the player's stamina gauge
// with its overheat mark (shown while a game is on), the timing bar of the enemy's super punch and the
// first-time hints. It takes no taps: a tap on it still punches. `callToAction` (the start page's, may be
// null) hides while the first-time "Tap to punch" stands in its place.

#include "engine/EngineFwd.h"
#include "game/FendraFwd.h"

namespace Fendra::Scenes {

void BuildFightHud(Engine::Scene& scene, FightingSystem::FightingManager& fight,
                   Player::PlayerController& player, EnemySystem::Enemy& enemy, Player::PlayerInputs& inputs,
                   Engine::GameObject* callToAction);

} // namespace Fendra::Scenes
