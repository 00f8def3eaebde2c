#pragma once
// The player's display: shown while a game is on (from the first change of the game's flag on), a
// stamina gauge that reads as heat: it fills as stamina is spent, coloured by heatColors from cool
// (empty) to hot (full), and drains as it cools. The overheat mark shows while the stamina is overheated,
// when the fill pulses in overheatColor; a failed use punches the frame and flashes it and the fill
// white, fading over FlashDuration of game time. Its subscriptions last while it is enabled.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/ui/Gradient.h"
#include "game/FendraFwd.h"

#include <glm/vec4.hpp>

namespace Fendra::Player {

class PlayerUI final : public Engine::Component {
public:
    static constexpr float PunchScale = 0.1f;
    static constexpr float PunchDuration = 0.2f;
    static constexpr float FlashDuration = 0.35f;
    // Pulses a second while overheated.
    static constexpr float OverheatPulseRate = 3.0f;

    Player::PlayerController* playerController = nullptr;
    Engine::GameObject* canvas = nullptr;
    Engine::Image* staminaSlider = nullptr;
    Engine::Image* staminaSliderContainer = nullptr;
    Engine::Image* overheatImage = nullptr;
    Engine::Gradient heatColors;
    glm::vec4 overheatColor{1.0f, 0.2f, 0.1f, 1.0f};
    glm::vec4 flashColor{1.0f, 1.0f, 1.0f, 1.0f};

    // After the game manager, whose flag it follows.
    int ExecutionOrder() const override { return 100; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnFailedToUse();
    glm::vec4 FillColor(const PlayerStamina& stamina, float heat) const;

    // 1 just after a failed use, down to 0 over FlashDuration.
    float _flash = 0.0f;
    float _overheatedFor = 0.0f;
    glm::vec4 _frameColor{1.0f};
    Engine::Subscription _gameOn;
    Engine::Subscription _failedToUse;
    Engine::Subscription _stateChanged;
};

} // namespace Fendra::Player
