#pragma once
// Code told when an animator's states begin, play and end: the way game code attaches behaviour to
// certain states ("while any attack state plays, the fist hurts").
//
// Hooks are attached to one Animator by state name (Animator::AddStateHook) or by a hook name the
// controller lists on states (Animator::AddNamedHook). For each state, a hook hears OnStateEnter once,
// then OnStateUpdate each frame the state plays, then OnStateExit once:
//   - switching without a blend (Play, or a transition or cross-fade of duration 0) ends the old state
//     before the new one enters;
//   - a blend enters the new state as it starts and ends the old one when it is over; both are updated
//     while they blend;
//   - a blend into the state already playing ends the playing copy first, then the new one enters, so
//     a hook's last word of a state that plays on is never its exit.
// Nothing more is heard of a state after its exit. The info passed is the state's own, as it was at
// that moment. A hook may call Play or CrossFade; the switch waits until every hook has been told of
// the call at hand.

#include "engine/EngineFwd.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace Engine {

class IAnimatorStateHook {
public:
    virtual ~IAnimatorStateHook() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

} // namespace Engine
