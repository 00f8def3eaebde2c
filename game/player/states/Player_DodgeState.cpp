#include "game/player/states/Player_DodgeState.h"

#include "engine/random/Random.h"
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

void Player_DodgeState::DodgeLeft(bool force) { Dodge(dodgeLeft, force); }

void Player_DodgeState::DodgeRight(bool force) { Dodge(dodgeRight, force); }

void Player_DodgeState::Dodge(Player::DodgeAction* action, bool force) {
    if (!_playerController || !action) return;
    if (!force && _playerController->AttackState()->IsActive()) return;
    if (_playerController->ChangeState(this) != FightingSystem::Fighter::SetStateResultType::Successful)
        return;
    if (Engine::Animator* animator = _playerController->Animator()) {
        animator->SetFloat(DodgeSpeed, _speed);
        animator->Play(action->ClipName());
    }
    action->Perform();
    Core::TraceKinds::Dodge(Player::DodgeDirectionName(action->GetDodgeDirection()), force);
    Core::Sounds::Play(Core::Sounds::DodgeWhoosh);
}

void Player_DodgeState::RandomDodge(std::function<void()> callback) {
    _completeCallback = std::move(callback);
    if (Engine::Random::Value() >= 0.5f) {
        DodgeRight(true);
    } else {
        DodgeLeft(true);
    }
    if (_playerController && _playerController->Animator())
        _playerController->Animator()->SetFloat(DodgeSpeed, EscapeDodgeSpeed);
}

void Player_DodgeState::OnExitDodgeAnimation() {
    if (!IsActive() || !_playerController) return;
    _playerController->ChangeState(_playerController->IdleState());
    // Taken out first: the callback may start the next dodge, which stores a callback of its own.
    std::function<void()> callback = std::exchange(_completeCallback, nullptr);
    if (callback) callback();
}

} // namespace Fendra::Player::States
