/*
 * Holds the player in the hit reaction until its animation ends. OnStateEnter raises _isDamaging,
 * CanExitState refuses while it is up, and the completion message lowers it; a player found dead
 * at that point goes on to the die state. The punch state reads the same flag through IsDamaging
 * to refuse punches.
 */
#include "game/player/states/Player_DamageState.h"

#include "engine/animation/Animator.h"
#include "game/core/GameSounds.h"
#include "game/player/PlayerController.h"
#include "game/player/states/Player_DieState.h"

namespace Fendra::Player::States {

void Player_DamageState::Awake() {
    RegisterMessage("OnDamageAnimationCompleted", [this](const std::any&) { OnDamageAnimationCompleted(); });
}

void Player_DamageState::Initialize(Machine* vantorStateMachine, FightingSystem::Fighter* fighter) {
    Fighter_BaseState::Initialize(vantorStateMachine, fighter);
    _playerController = dynamic_cast<Player::PlayerController*>(fighter);
}

void Player_DamageState::OnStateEnter(BaseState* fromState) {
    Fighter_BaseState::OnStateEnter(fromState);
    if (Fighter() && Fighter()->Animator()) Fighter()->Animator()->Play(AnimationState);
    _isDamaging = true;
    Core::Sounds::Play(Core::Sounds::HitTaken);
}

bool Player_DamageState::CanExitState(BaseState* /*toState*/) { return !_isDamaging; }

void Player_DamageState::OnDamageAnimationCompleted() {
    // Must come before the ChangeState below, which CanExitState would otherwise refuse.
    _isDamaging = false;
    // Its die message found this state unwilling to be left; now it can be.
    if (IsActive() && _playerController && !_playerController->IsAlive())
        _playerController->ChangeState(_playerController->DieState());
}

void Player_DamageState::Damage(const FightingSystem::DamageResultData& /*damageResultData*/) {
    if (Fighter()) Fighter()->ChangeState(this);
}

} // namespace Fendra::Player::States
