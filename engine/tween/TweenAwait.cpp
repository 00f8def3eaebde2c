/*
 * Suspends a routine through WaitUntil, whose condition holds its own copy of the handle.
 */
#include "engine/tween/TweenAwait.h"

namespace Engine {

void TweenWait::await_suspend(Routine::Handle routine) const {
    WaitUntil([awaited = tween] { return !awaited.IsActive(); }).await_suspend(routine);
}

TweenWait WaitForCompletion(Tween tween) { return {tween}; }

} // namespace Engine
