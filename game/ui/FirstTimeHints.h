#pragma once
// Teaches a first-time player in play, once per install: "tap to punch" from the start of the first
// game scene until the first tap, the dodge hint at the enemy's first warning and the timing-bar hint
// at its first super punch, the overheat hint at the first tap an overheated gauge refuses, each of the
// last three for showDuration seconds of game time. While the timing bar is shown no other hint is: a
// super punch hides the dodge and overheat hints, and the timing-bar hint goes the moment the bar is
// answered (in the zone, late, or by its own end).
//
// A hint whose saved value says it was seen never shows; showing one sets that value and saves the
// store at once, so a crash or a reload right after it does not teach it again. Each hint shown is a
// "hint" trace line with its text. Its subscriptions last while it is enabled.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "framework/VantorFwd.h"
#include "game/FendraFwd.h"

namespace Fendra::UI {

class FirstTimeHints final : public Engine::Component {
public:
    struct Hint {
        // Without one the hint never shows.
        Vantor::Modules::SaveValueSystem::SaveValueBool* seen = nullptr;
        // Built hidden; shown at the hint's moment.
        Engine::GameObject* view = nullptr;
        Engine::Text* label = nullptr;
        // Hidden while the hint shows and shown again when it hides; may be left empty.
        Engine::GameObject* replaces = nullptr;
    };

    Hint tapToPunch;
    Hint dodge;
    Hint timingZone;
    Hint overheated;
    float showDuration = 2.5f;
    EnemySystem::Enemy* enemy = nullptr;
    Player::PlayerInputs* inputs = nullptr;

    // After the game manager, whose flag it follows.
    int ExecutionOrder() const override { return 100; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // False when the hint was seen before or cannot show.
    bool Show(Hint& hint);
    void OnGameOnChanged(bool isGameOn);
    Engine::Routine HideLater(Hint& hint);
    void HideTimingZoneWhenAnswered();

    Engine::Subscription _gameOn;
    Engine::Subscription _warning;
    Engine::Subscription _superPunch;
    Engine::Subscription _tapRefused;
    Engine::Subscription _barAnswered;
};

} // namespace Fendra::UI
