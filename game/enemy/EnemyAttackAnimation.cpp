/*
 * Passes the start and end of an animator state on to the attack state, and does nothing while
 * none is found.
 */
#include "game/enemy/EnemyAttackAnimation.h"

#include "engine/animation/Animator.h"
#include "game/enemy/states/Enemy_AttackState.h"

namespace Fendra::EnemySystem {

Enemy_AttackState* EnemyAttackAnimation::Find(const Engine::Animator& animator) {
    // Once found, the state is kept whatever animator is passed later, so one hook must serve one
    // enemy.
    if (!_attackState) _attackState = animator.GetComponentInParent<Enemy_AttackState>();
    return _attackState;
}

void EnemyAttackAnimation::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&) {
    if (Enemy_AttackState* attackState = Find(animator)) attackState->OnAnimationStarted();
}

void EnemyAttackAnimation::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&) {
    if (Enemy_AttackState* attackState = Find(animator)) attackState->OnAnimationCompleted();
}

} // namespace Fendra::EnemySystem
