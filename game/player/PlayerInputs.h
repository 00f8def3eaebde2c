#pragma once
// The player's input: a tap anywhere outside the interface starts the game (the first time) and
// punches with the next hand; the two on-screen dodge buttons dodge left and right, each clickable only
// while its dodge is ready (its PlayerActionUISlot sees to that). Taps that are, or started, over the
// interface belong to it. While the player listens for a super punch, taps only serve the timing bar.
//
// It finds the scene's player when enabled and follows taps and clicks until disabled.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/FendraFwd.h"

#include <functional>

namespace Fendra::Player {

class PlayerInputs final : public Engine::Component {
public:
    Engine::Button* dodgeRightButton = nullptr;
    Engine::Button* dodgeLeftButton = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFingerTap(const Engine::FingerTap& tap);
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
