/*
 * Runs an action's cool-down: Perform clears readiness and restarts the timer, and UpdateAction
 * counts it up to coolDown and restores readiness. Perform does not test readiness itself, so a
 * call during the cool-down starts it over.
 */
#include "game/player/PlayerAction.h"

namespace Fendra::Player {

void PlayerAction::Setup(Player::PlayerController* playerController) {
    _playerController = playerController;
    SetCanPerform(true);
    // Starts one second past the end: a cool-down of 4 sets the timer to 5.
    SetTimer(coolDown + 1.0f);
}

float PlayerAction::GetRatio() const {
    // Avoids a division by zero; without a cool-down the ratio is just ready or not.
    if (coolDown <= 0.0f) return _canPerform ? 1.0f : 0.0f;
    return _timer / coolDown;
}

void PlayerAction::Perform() {
    SetCanPerform(false);
    SetTimer(0.0f);
    OnPerform.Invoke();
}

void PlayerAction::ExitAction(FightingSystem::States::Fighter_BaseState* /*toState*/) {}

void PlayerAction::EnterAction() {}

void PlayerAction::UpdateAction(float deltaTime) {
    if (_canPerform) return;
    SetTimer(_timer + deltaTime);
    if (_timer >= coolDown) SetCanPerform(true);
}

void PlayerAction::SetCanPerform(bool canPerform) {
    if (canPerform == _canPerform) return;
    _canPerform = canPerform;
    OnCanPerformChanged.Invoke(canPerform);
}

void PlayerAction::Read(const Engine::AssetReader& reader) {
    // A minute is far beyond any action's pause; a negative one would make the action always ready.
    coolDown = reader.FloatInRange("coolDown", coolDown, 0.0f, 60.0f);
}

} // namespace Fendra::Player
