#pragma once
// The player's input: a tap anywhere outside the interface starts the game (the first time) and
// punches with the next hand; the two on-screen dodge buttons dodge left and right, each clickable only
// while its dodge is ready (its PlayerActionUISlot sees to that). Taps that are, or started, over the
// interface belong to it. While the player listens for a super punch, taps only serve the timing bar.
//
// Every tap over the fight that throws no punch is told, with its reason and where it landed, to
// OnTapRefused (the interface's cues listen) and written as a "tap_refused" trace line.
//
// It finds the scene's player when enabled and follows taps and clicks until disabled.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/FendraFwd.h"
#include "game/player/TapRefusal.h"

#include <functional>
#include <glm/vec2.hpp>

namespace Fendra::Player {

class PlayerInputs final : public Engine::Component {
public:
    Engine::Button* dodgeRightButton = nullptr;
    Engine::Button* dodgeLeftButton = nullptr;

    // The tap's screen position, in pixels from the bottom left, as the touch input reports it.
    Engine::Event<TapRefusal, glm::vec2> OnTapRefused;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFingerTap(const Engine::FingerTap& tap);
    TapRefusal WhyNoPunch() const;
    // Clicks of `button` dodge (its slot makes it clickable only while the dodge is ready).
    static void Bind(Engine::Subscription& clicked, Engine::Button* button, std::function<void()> dodge);

    PlayerController* _playerController = nullptr;
    States::Player_AttackState* _attackState = nullptr;
    States::Player_DodgeState* _dodgeState = nullptr;
    bool _gameStarted = false;
    Engine::Subscription _tap;
    Engine::Subscription _dodgeRight;
    Engine::Subscription _dodgeLeft;
};

} // namespace Fendra::Player
