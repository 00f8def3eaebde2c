#pragma once
// The enemy on its mark, facing the player: a body of primitive shapes on the bones its animator poses
// and its ragdoll takes over at death (torso, head, two fists), dressed in one of the body skins, its
// states, the warning glows on its fists, the head's aim at the player, and the spot its damage numbers
// rise from. On every third level it patrols a short path around its mark. Its death tilts the player's
// view down to where the body falls.

#include "engine/EngineFwd.h"
#include "game/FendraFwd.h"

namespace Fendra::Scenes {

EnemySystem::Enemy& BuildEnemy(Engine::Scene& scene, FightingSystem::FightingManager& fight,
                               Player::PlayerController& player, const ArenaEffects& effects);

} // namespace Fendra::Scenes
