#pragma once
// The hooks that tie the player's animator states to its fighter states. The player's animator
// controller lists them by name on its states: PlayerAttackAnimation on the punches, PlayerDodgeAnimation
// on the dodges, PlayerIdleAnimation on the idle state. Each finds the states it tells on first use,
// searching from the animator's object upward.
//
// A dodge ends once, whichever the animator reports first: the dodge animation's exit, or the idle
// animation's entry (a blend from the dodge into idle enters idle before the dodge has left). Either way
// the player is back in idle and the dodge's completion callback has run exactly once.

#include "engine/animation/IAnimatorStateHook.h"
#include "game/FendraFwd.h"

namespace Fendra::Player {

// A punch animation has started: the attack state may be interrupted by the next punch from now on.
class PlayerAttackAnimation final : public Engine::IAnimatorStateHook {
public:
    static constexpr const char* HookName = "PlayerAttackAnimation";

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;

private:
    States::Player_AttackState* _attackState = nullptr;
};

// A dodge animation is over: the dodge ends, if it is still under way.
class PlayerDodgeAnimation final : public Engine::IAnimatorStateHook {
public:
    static constexpr const char* HookName = "PlayerDodgeAnimation";

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;

private:
    void Find(Engine::Animator& animator);

    States::Player_DodgeState* _dodgeState = nullptr;
};

// The animator is back at rest: a dodge still under way ends as its own animation's end would end it;
// otherwise the punch ends and the player returns to idle, where its state allows.
class PlayerIdleAnimation final : public Engine::IAnimatorStateHook {
public:
    static constexpr const char* HookName = "PlayerIdleAnimation";

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;

private:
    States::Player_AttackState* _attackState = nullptr;
    States::Player_DodgeState* _dodgeState = nullptr;
};

} // namespace Fendra::Player
