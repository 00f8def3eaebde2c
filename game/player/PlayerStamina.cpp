/*
 * Keeps the player's stamina between 0 and its maximum and blocks its use after exhaustion. Use
 * drains it and may switch to Overheated; Update refills it each frame and, once it is full,
 * switches back to Normal.
 */
#include "game/player/PlayerStamina.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace Fendra::Player {

bool PlayerStamina::CanUse(float /*amount*/) {
    // The amount plays no part: in the Normal state even a cost above what is left is allowed, and
    // Use then stops at 0.
    if (_currentState == State::Normal) return true;
    OnFailedToUse.Invoke();
    return false;
}

void PlayerStamina::Use(float amount) {
    SetCurrentStamina(_currentStamina - amount);
    // With 3 left, a use of 2.5 leaves 0.5 and overheats; CanUse then refuses until the refill
    // reaches the maximum.
    if (_currentStamina <= 1.0f && _currentState == State::Normal) SetState(State::Overheated);
}

void PlayerStamina::SetMaxStamina(float getValue) {
    // Set before the refill, which clamps to maxStamina and would otherwise stop at the old
    // maximum.
    maxStamina = getValue;
    SetCurrentStamina(getValue);
}

float PlayerStamina::GetRatio() const {
    if (maxStamina <= 0.0f) return 1.0f;
    return _currentStamina / maxStamina;
}

void PlayerStamina::SetState(State newState) {
    if (newState == _currentState) return;
    _currentState = newState;
    OnStateChanged.Invoke(newState);
}

void PlayerStamina::Awake() { SetCurrentStamina(maxStamina); }

void PlayerStamina::Update() {
    if (_currentState == State::Overheated) {
        Refill(refillRateOverheated);
        if (_currentStamina >= maxStamina) SetState(State::Normal);
        return;
    }
    Refill(refillRate);
}

void PlayerStamina::SetCurrentStamina(float value) {
    _currentStamina = std::clamp(value, 0.0f, std::max(maxStamina, 0.0f));
    OnStaminaChanged.Invoke(_currentStamina);
}

void PlayerStamina::Refill(float rate) {
    if (_currentStamina < maxStamina) SetCurrentStamina(_currentStamina + Engine::Time::DeltaTime() * rate);
}

} // namespace Fendra::Player
