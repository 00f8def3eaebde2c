#pragma once
// The player's display: shown while a game is on (from the first change of the game's flag on), a
// stamina gauge that fills as stamina is spent, its frame punched on a failed use, and the overheat
// mark shown while the stamina is overheated. Its subscriptions last while it is enabled.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/FendraFwd.h"

namespace Fendra::Player {

class PlayerUI final : public Engine::Component {
public:
    static constexpr float PunchScale = 0.1f;
    static constexpr float PunchDuration = 0.2f;

    Player::PlayerController* playerController = nullptr;
    Engine::GameObject* canvas = nullptr;
    Engine::Image* staminaSlider = nullptr;
    Engine::Image* staminaSliderContainer = nullptr;
    Engine::Image* overheatImage = nullptr;

    // After the game manager, whose flag it follows.
    int ExecutionOrder() const override { return 100; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnFailedToUse();

    Engine::Subscription _gameOn;
    Engine::Subscription _failedToUse;
    Engine::Subscription _stateChanged;
};

} // namespace Fendra::Player
