/*
 * Connects screen taps and the two dodge buttons to the player's attack and dodge states. OnEnable
 * looks up the player and subscribes, Bind ties one button to one dodge, and OnDisable releases
 * every subscription. The callbacks use the pointers found in OnEnable.
 */
#include "game/player/PlayerInputs.h"

#include "framework/gameloop/GameManager.h"
#include "game/player/DodgeAction.h"
#include "game/player/PlayerController.h"
#include "game/player/states/Player_AttackState.h"
#include "game/player/states/Player_DodgeState.h"
#include "platform/core/Runtime.h"
#include "platform/touch/TouchInput.h"
#include "platform/ui/Button.h"

#include <utility>

namespace Fendra::Player {

void PlayerInputs::OnEnable() {
    _playerController = Engine::FindObjectOfType<PlayerController>();
    _attackState = _playerController ? _playerController->AttackState() : nullptr;
    _dodgeState = _playerController ? _playerController->DodgeState() : nullptr;
    if (auto* touch = Engine::TouchInput::Instance())
        _tap = touch->OnFingerTap.SubscribeScoped([this](const Engine::FingerTap& tap) { OnFingerTap(tap); });
    // Without a dodge state the buttons stay unbound, while taps still work.
    if (!_dodgeState) return;
    Bind(_dodgeLeft, dodgeLeftButton, _dodgeState->dodgeLeft, [this] { _dodgeState->DodgeLeft(false); });
    Bind(_dodgeRight, dodgeRightButton, _dodgeState->dodgeRight, [this] { _dodgeState->DodgeRight(false); });
}

void PlayerInputs::OnDisable() {
    _tap.Release();
    for (DodgeButton* binding : {&_dodgeLeft, &_dodgeRight}) {
        // Both go together: the click callback uses this component, and the readiness callback
        // holds the button's pointer.
        binding->clicked.Release();
        binding->readiness.Release();
    }
}

void PlayerInputs::Bind(DodgeButton& binding, Engine::Button* button, DodgeAction* action,
                        std::function<void()> dodge) {
    if (!button) return;
    binding.clicked = button->OnClick.SubscribeScoped(std::move(dodge));
    // Without an action the button still dodges when clicked, but its clickable state is left as
    // the scene set it.
    if (!action) return;
    // The event reports changes only, so the present readiness has to be copied once by hand.
    button->SetInteractable(action->CanPerform());
    binding.readiness = action->OnCanPerformChanged.SubscribeScoped(
        [button](bool canPerform) { button->SetInteractable(canPerform); });
}

void PlayerInputs::OnFingerTap(const Engine::FingerTap& tap) {
    if (tap.isOverGui || tap.startedOverGui) return;
    // OnDisable does not reset the flag, so enabling this component again does not start the game
    // a second time.
    if (!_gameStarted) {
        _gameStarted = true;
        if (auto* gameManager = Vantor::Modules::GameLoop::GameManager::Instance()) gameManager->StartGame();
    }
    // The tap that starts the game falls through to here and punches as well.
    if (_playerController && _attackState && !_playerController->IsListening())
        _attackState->AttackAuto(false);
}

} // namespace Fendra::Player
