#pragma once
// The player's dodges left and right. A button dodge is refused during a punch; a forced one (the
// escape from a super punch) is not. A dodging player cannot be hit: the protection lasts the dodge's
// length in game time from the frame it starts, however long the frames are that play it, so that a punch
// whose impact falls inside the dodge misses even when one long frame plays the whole dodge before the
// punch's impact is tested.
//
// The dodge ends when its animation is done (OnExitDodgeAnimation, from the animation-state hooks): the
// player is back in idle and the completion callback RandomDodge stored runs, once. Each dodge that
// starts is a "dodge" trace line (direction, forced).

#include "engine/animation/Animator.h"
#include "game/FendraFwd.h"
#include "game/fighting/states/Fighter_BaseState.h"
#include "game/player/DodgeDirection.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace Fendra::Player::States {

class Player_DodgeState final : public FightingSystem::States::Fighter_BaseState {
public:
    static constexpr std::uint32_t DodgeSpeed = Engine::Animator::StringToHash("DodgeSpeed");
    // An escape dodge plays faster than a button dodge.
    static constexpr float EscapeDodgeSpeed = 1.5f;

    Player::DodgeAction* dodgeRight = nullptr;
    Player::DodgeAction* dodgeLeft = nullptr;

    std::string_view StateClassName() const override { return "Player_DodgeState"; }

    using Fighter_BaseState::Initialize;
    // Keeps the fighter as a player; none when it is not one.
    void Initialize(Machine* vantorStateMachine, FightingSystem::Fighter* fighter) override;

    void DodgeLeft(bool force);
    void DodgeRight(bool force);
    // A forced dodge to a random side, played faster. `callback` runs when a dodge of this state next
    // ends, even when this one could not start.
    void RandomDodge(std::function<void()> callback);

    // Dodging, or within the game time the dodge lasts.
    bool IsProtecting() const;

    void OnEnterDodgeAnimation() {}
    // Ends a dodge still under way: back to idle, then the stored callback, once.
    void OnExitDodgeAnimation();

private:
    void Dodge(Player::DodgeAction* action, bool force, float speed);

    Player::PlayerController* _playerController = nullptr;
    std::function<void()> _completeCallback;
    float _speed = 1.0f;
    // Game time (Time::NowPrecise) until which the last dodge protects.
    double _protectedUntil = -1.0;
};

} // namespace Fendra::Player::States
