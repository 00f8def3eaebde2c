#pragma once
// How far a state's normalized time moved in one frame, and the moments it passed on the way.
//
// Events are moments to be told exactly once: a span passes the moments from `from`, included, to
// `to`, left out, so that the frames of a state's life share them out with none told twice and none
// missed; the moment a state starts at falls in its first frame, and a paused frame passes nothing.
// Exit times are thresholds instead: one is reached in the frame whose time gets to it, so a state
// that ends exactly at the end of a frame leaves in that frame rather than the next.

#include "engine/animation/AnimatorController.h"

#include <vector>

namespace Engine {

struct StateTimeSpan {
    double from = 0.0;
    double to = 0.0;

    bool Passes(double moment) const { return from <= moment && moment < to; }
    // Whether time got to `moment` on any loop (moment + k for a whole k of 0 or more) in this span,
    // having been short of it before.
    bool ReachesOnAnyLoop(double moment) const;
};

// The events of `state` the span passes, as indices into its events, in the order they were passed;
// a looping state's events come once for every loop the span covers.
std::vector<std::size_t> EventsPassed(const AnimatorState& state, const StateTimeSpan& span);

} // namespace Engine
