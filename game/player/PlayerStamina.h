#pragma once
// The player's stamina gauge. Normal punches spend it and it refills by itself each frame, in scaled
// time. A use that leaves 1 or less overheats it: CanUse then refuses until the gauge, refilling
// faster, is full again.
//
// Placing it: a component on the player's object. The gauge is filled when the component awakes; the
// player controller then sets the maximum from the stamina upgrade with SetMaxStamina.

#include "engine/core/Component.h"
#include "engine/events/Event.h"

#include <string_view>

namespace Fendra::Player {

class PlayerStamina final : public Engine::Component {
public:
    enum class State { Normal = 0, Overheated = 1 };

    static constexpr std::string_view StateName(State state) {
        switch (state) {
        case State::Normal:
            return "Normal";
        case State::Overheated:
            return "Overheated";
        }
        return "Unknown";
    }

    // A use refused because the gauge is overheated.
    Engine::Event<> OnFailedToUse;
    Engine::Event<State> OnStateChanged;
    // Raised at every write of the gauge, also when the value stays the same.
    Engine::Event<float> OnStaminaChanged;

    float maxStamina = 100.0f;
    // Stamina per second while Normal.
    float refillRate = 5.0f;
    // Stamina per second while Overheated.
    float refillRateOverheated = 10.0f;

    float CurrentStamina() const { return _currentStamina; }
    State CurrentState() const { return _currentState; }

    // Refuses, telling OnFailedToUse, only while overheated; the amount is not looked at.
    bool CanUse(float amount);
    // Spends even while overheated: only CanUse refuses.
    void Use(float amount);
    // Refills the gauge to the new maximum without touching the state.
    void SetMaxStamina(float getValue);
    // 1 for a gauge with no room, which counts as full.
    float GetRatio() const;
    void SetState(State newState);

    void Awake() override;
    void Update() override;

private:
    // Kept within 0 and the maximum; a maximum below 0 holds the gauge at 0.
    void SetCurrentStamina(float value);
    void Refill(float rate);

    float _currentStamina = 0.0f;
    State _currentState = State::Normal;
};

} // namespace Fendra::Player
