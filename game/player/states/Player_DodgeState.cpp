/*
 * Starts dodges and protects the player while they last. Button and random dodges all go through
 * Dodge, which enters the state, plays the clip and sets _protectedUntil; IsProtecting accepts
 * either the active state or that time. OnExitDodgeAnimation returns to idle and then runs the
 * callback RandomDodge stored.
 */
#include "game/player/states/Player_DodgeState.h"

#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/core/GameSounds.h"
#include "game/core/TraceKinds.h"
#include "game/player/DodgeAction.h"
#include "game/player/PlayerController.h"
#include "game/player/states/Player_AttackState.h"

#include <utility>

namespace Fendra::Player::States {

void Player_DodgeState::Initialize(Machine* vantorStateMachine, FightingSystem::Fighter* fighter) {
    Fighter_BaseState::Initialize(vantorStateMachine, fighter);
    _playerController = dynamic_cast<Player::PlayerController*>(fighter);
}

void Player_DodgeState::DodgeLeft(bool force) { Dodge(dodgeLeft, force, _speed); }

void Player_DodgeState::DodgeRight(bool force) { Dodge(dodgeRight, force, _speed); }

bool Player_DodgeState::IsProtecting() const {
    return IsActive() || Engine::Time::NowPrecise() < _protectedUntil;
}

void Player_DodgeState::Dodge(Player::DodgeAction* action, bool force, float speed) {
    if (!_playerController || !action) return;
    if (!force && _playerController->AttackState()->IsActive()) return;
    // SameState is not accepted here, unlike in the punch state, so a dodge under way is not
    // restarted.
    if (_playerController->ChangeState(this) != FightingSystem::Fighter::SetStateResultType::Successful)
        return;
    if (Engine::Animator* animator = _playerController->Animator()) {
        animator->SetFloat(DodgeSpeed, speed);
        animator->Play(action->ClipName());
        const float length = animator->GetCurrentAnimatorStateInfo(0).length;
        // A length of 0.6 at speed 1.5 protects for 0.4; a speed of 0 or less skips the division
        // and leaves the earlier time standing.
        if (speed > 0.0f) _protectedUntil = Engine::Time::NowPrecise() + length / speed;
    }
    action->Perform();
    Core::TraceKinds::Dodge(Player::DodgeDirectionName(action->GetDodgeDirection()), force);
    Core::Sounds::Play(Core::Sounds::DodgeWhoosh);
}

void Player_DodgeState::RandomDodge(std::function<void()> callback) {
    // Stored before the dodge is tried, replacing any earlier callback that has not run yet.
    _completeCallback = std::move(callback);
    if (Engine::Random::Value() >= 0.5f) {
        Dodge(dodgeRight, true, EscapeDodgeSpeed);
    } else {
        Dodge(dodgeLeft, true, EscapeDodgeSpeed);
    }
}

void Player_DodgeState::OnExitDodgeAnimation() {
    if (!IsActive() || !_playerController) return;
    _playerController->ChangeState(_playerController->IdleState());
    // Taken out first: the callback may start the next dodge, which stores a callback of its own.
    std::function<void()> callback = std::exchange(_completeCallback, nullptr);
    if (callback) callback();
}

} // namespace Fendra::Player::States
