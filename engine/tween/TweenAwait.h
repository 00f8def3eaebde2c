#pragma once
// Waiting in a routine for a tween to end:
//
//   co_await Engine::TweenLocalPosition(transform, target, 0.3f);
//   co_await Engine::WaitForCompletion(tween);
//
// Both resume once the tween has completed or been killed (a tween in a sequence: once the sequence
// has). A tween already over does not wait at all; otherwise the end is checked once a frame from the
// next one, as WaitUntil does, so the routine goes on the frame after the tween ends.

#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"

namespace Engine {

struct TweenWait {
    Tween tween;

    bool await_ready() const { return !tween.IsActive(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

TweenWait WaitForCompletion(Tween tween);
inline TweenWait operator co_await(Tween tween) { return WaitForCompletion(tween); }

} // namespace Engine
