#pragma once
// Forward declarations of the game's types, for headers that name a type only by pointer or reference.
// Include this rather than declaring game types by hand; include the type's own header where its size
// or members are needed.

namespace Fendra::Core {
class UpgradeValue;
} // namespace Fendra::Core

namespace Fendra::FightingSystem {
class Fighter;
class FightingManager;
class Health;
} // namespace Fendra::FightingSystem

namespace Fendra::FightingSystem::States {
class Fighter_BaseState;
} // namespace Fendra::FightingSystem::States

namespace Fendra::Player {
class AttackAction;
class AttackComboAction;
class DodgeAction;
class PlayerAction;
class PlayerController;
class PlayerHand;
class PlayerHandSkin;
class PlayerInputs;
class PlayerSkin;
class PlayerStamina;
} // namespace Fendra::Player

namespace Fendra::Player::States {
class Player_AttackState;
class Player_DamageState;
class Player_DieState;
class Player_DodgeState;
class Player_EnemyListener;
} // namespace Fendra::Player::States

namespace Fendra::EnemySystem {
class Enemy;
class EnemyBodyRenderer;
class EnemyHand;
class EnemyPatrolPath;
class EnemyWarningEffect;
class Enemy_AttackState;
class Enemy_BlockState;
class Enemy_DieState;
class Enemy_PatrolState;
class Enemy_StunState;
class Enemy_SuperPunch;
} // namespace Fendra::EnemySystem

namespace Fendra::Scenes {
struct ArenaEffects;
} // namespace Fendra::Scenes
