#pragma once
// The fight's own interface, over the game's: both fighters' health bars, the player's stamina gauge
// with its overheat mark (shown while a game is on), the timing bar of the enemy's super punch and the
// first-time hints. It takes no taps: a tap on it still punches.

namespace Engine {
class Scene;
} // namespace Engine

namespace Fendra::EnemySystem {
class Enemy;
} // namespace Fendra::EnemySystem

namespace Fendra::FightingSystem {
class FightingManager;
} // namespace Fendra::FightingSystem

namespace Fendra::Player {
class PlayerController;
} // namespace Fendra::Player

namespace Fendra::Scenes {

void BuildFightHud(Engine::Scene& scene, FightingSystem::FightingManager& fight,
                   Player::PlayerController& player, EnemySystem::Enemy& enemy);

} // namespace Fendra::Scenes
