/*
 * Turns the animator's state changes into calls on the player's attack and dodge states. A punch's
 * start is passed straight on to the attack state. Dodge exit and idle entry can both lead to
 * OnExitDodgeAnimation, and idle entry otherwise ends the punch.
 */
#include "game/player/PlayerAnimationHooks.h"

#include "engine/animation/Animator.h"
#include "game/player/states/Player_AttackState.h"
#include "game/player/states/Player_DodgeState.h"

namespace Fendra::Player {
namespace {

template <class State>
State* FindOnce(State*& state, const Engine::Animator& animator) {
    // A failed search leaves the pointer null, so the next call searches again.
    if (!state) state = animator.GetComponentInParent<State>();
    return state;
}

} // namespace

void PlayerAttackAnimation::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&) {
    if (FindOnce(_attackState, animator)) _attackState->StartAttackAnimation();
}

void PlayerDodgeAnimation::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&) {
    // Nothing is told on entry; the search is merely done early, so that the exit normally finds
    // the state cached.
    FindOnce(_dodgeState, animator);
}

void PlayerDodgeAnimation::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&) {
    if (FindOnce(_dodgeState, animator)) _dodgeState->OnExitDodgeAnimation();
}

void PlayerIdleAnimation::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&) {
    FindOnce(_attackState, animator);
    FindOnce(_dodgeState, animator);
    if (!_attackState || !_dodgeState) return;
    if (_dodgeState->IsActive()) {
        // The dodge's own exit is still to come: it ends here instead, callback and all. A
        // counter-punch that the callback started plays on.
        _dodgeState->OnExitDodgeAnimation();
        if (_attackState->IsActive()) return;
    }
    _attackState->EndAttackAnimation();
}

} // namespace Fendra::Player
