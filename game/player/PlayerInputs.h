#pragma once
// The player's input: a tap anywhere outside the interface starts the game (the first time) and
// punches with the next hand; the two on-screen dodge buttons dodge left and right, each clickable only
// while its dodge is ready. Taps that are, or started, over the interface belong to it. While the
// player listens for a super punch, taps only serve the timing bar.
//
// It finds the scene's player when enabled and follows taps, clicks and the dodges' readiness until
// disabled.

#include "platform/core/Component.h"
#include "platform/events/Event.h"

#include <functional>

namespace Engine {
class Button;
struct FingerTap;
} // namespace Engine

namespace Fendra::Player::States {
class Player_AttackState;
class Player_DodgeState;
} // namespace Fendra::Player::States

namespace Fendra::Player {

class DodgeAction;
class PlayerController;

class PlayerInputs final : public Engine::Component {
public:
    Engine::Button* dodgeRightButton = nullptr;
    Engine::Button* dodgeLeftButton = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct DodgeButton {
        Engine::Subscription clicked;
        Engine::Subscription readiness;
    };

    void OnFingerTap(const Engine::FingerTap& tap);
    // Clicks of `button` dodge; it is clickable while `action` is ready.
    static void Bind(DodgeButton& binding, Engine::Button* button, DodgeAction* action,
                     std::function<void()> dodge);

    PlayerController* _playerController = nullptr;
    States::Player_AttackState* _attackState = nullptr;
    States::Player_DodgeState* _dodgeState = nullptr;
    bool _gameStarted = false;
    Engine::Subscription _tap;
    DodgeButton _dodgeRight;
    DodgeButton _dodgeLeft;
};

} // namespace Fendra::Player
