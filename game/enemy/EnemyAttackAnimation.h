#pragma once
// The hook the enemy's animator controller lists on its punch states: a punch animation that starts
// or ends restarts the attack state's timer, and its end returns the attack cycle to idle. It finds the
// attack state on first use, searching from the animator's object upward.

#include "engine/animation/IAnimatorStateHook.h"
#include "game/FendraFwd.h"

namespace Fendra::EnemySystem {

class EnemyAttackAnimation final : public Engine::IAnimatorStateHook {
public:
    static constexpr const char* HookName = "EnemyAttackAnimation";

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;

private:
    Enemy_AttackState* Find(const Engine::Animator& animator);

    Enemy_AttackState* _attackState = nullptr;
};

} // namespace Fendra::EnemySystem
