/*
 * Builds the awaiters that routines co_await. Each function only describes its wait; awaiting the
 * result moves that description into the routine's promise.
 */
#include "engine/routines/Routine.h"

namespace Engine {
namespace {

detail::WaitAwaiter Make(RoutineWait::Kind kind, double relative = 0.0,
                         std::function<bool()> condition = {}) {
    RoutineWait wait;
    wait.kind = kind;
    // For the timed kinds this is a duration from now, not yet a point in time.
    wait.until = relative;
    wait.condition = std::move(condition);
    return {std::move(wait)};
}

} // namespace

detail::WaitAwaiter NextFrame() { return Make(RoutineWait::Kind::NextFrame); }

detail::WaitAwaiter WaitForSeconds(float seconds) { return Make(RoutineWait::Kind::ScaledTime, seconds); }

detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return Make(RoutineWait::Kind::UnscaledTime, seconds);
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return Make(RoutineWait::Kind::Condition, 0.0, std::move(condition));
}

detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    // Waiting while something holds is waiting until it does not, so both share one kind.
    return Make(RoutineWait::Kind::Condition, 0.0,
                [condition = std::move(condition)] { return !condition(); });
}

} // namespace Engine
