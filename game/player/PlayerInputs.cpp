/*
 * Turns finger taps into punches and button clicks into dodges for the player found on enabling. A
 * tap passes the interface check, may start the game, and then either punches or is reported with
 * a reason from WhyNoPunch.
 */
#include "game/player/PlayerInputs.h"

#include "engine/runtime/Runtime.h"
#include "engine/touch/TouchInput.h"
#include "engine/ui/Button.h"
#include "framework/gameloop/GameManager.h"
#include "game/core/TraceKinds.h"
#include "game/fighting/Health.h"
#include "game/player/PlayerController.h"
#include "game/player/states/Player_AttackState.h"
#include "game/player/states/Player_DodgeState.h"

#include <utility>

namespace Fendra::Player {

void PlayerInputs::OnEnable() {
    _playerController = Engine::FindObjectOfType<PlayerController>();
    _attackState = _playerController ? _playerController->AttackState() : nullptr;
    _dodgeState = _playerController ? _playerController->DodgeState() : nullptr;
    if (auto* touch = Engine::TouchInput::Instance())
        _tap = touch->OnFingerTap.SubscribeScoped([this](const Engine::FingerTap& tap) { OnFingerTap(tap); });
    // Taps are already subscribed at this point, so a player without a dodge state can still
    // punch.
    if (!_dodgeState) return;
    Bind(_dodgeLeft, dodgeLeftButton, [this] { _dodgeState->DodgeLeft(false); });
    Bind(_dodgeRight, dodgeRightButton, [this] { _dodgeState->DodgeRight(false); });
}

void PlayerInputs::OnDisable() {
    _tap.Release();
    _dodgeLeft.Release();
    _dodgeRight.Release();
}

void PlayerInputs::Bind(Engine::Subscription& clicked, Engine::Button* button, std::function<void()> dodge) {
    if (button) clicked = button->OnClick.SubscribeScoped(std::move(dodge));
}

void PlayerInputs::OnFingerTap(const Engine::FingerTap& tap) {
    if (tap.isOverGui || tap.startedOverGui) return;
    // The flag outlives disabling, so StartGame is requested once per component. The starting tap
    // is not used up: it goes on to try a punch below.
    if (!_gameStarted) {
        _gameStarted = true;
        if (auto* gameManager = Vantor::Modules::GameLoop::GameManager::Instance()) gameManager->StartGame();
    }
    const bool listening = _playerController && _playerController->IsListening();
    // While listening, AttackAuto is not even called, so the tap cannot throw a punch; its refusal
    // is still reported.
    if (!listening && _attackState && _attackState->AttackAuto(false)) return;
    const TapRefusal reason = listening ? TapRefusal::Listening : WhyNoPunch();
    Core::TraceKinds::TapRefused(TapRefusalName(reason));
    OnTapRefused.Invoke(reason, tap.position);
}

// Called after a failed attack. The broad reasons come first: no attack state, no running game or
// a dead player all give NotInPlay, and only then is the attack state asked for its own reason.
TapRefusal PlayerInputs::WhyNoPunch() const {
    auto* gameManager = Vantor::Modules::GameLoop::GameManager::Instance();
    const FightingSystem::Health* health = _playerController ? _playerController->health : nullptr;
    if (!_attackState || !gameManager || !gameManager->IsGameOn().Value() || (health && !health->IsAlive()))
        return TapRefusal::NotInPlay;
    // A punch refused for none of the attack state's reasons was refused by the fight itself.
    return _attackState->AttackRefusal().value_or(TapRefusal::NotInPlay);
}

} // namespace Fendra::Player
