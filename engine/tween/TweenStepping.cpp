// The tween manager's frame: moving each tween on in time, through its delay and loops, and showing
// its value.

#include "engine/tween/Punch.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecords.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Engine {

using detail::HotTween;
using detail::TweenRecord;
using detail::TweenShape;

namespace {

glm::vec4 Blend(const HotTween& tween, float eased) {
    if (tween.shape == TweenShape::Slerp) return PackTweenValue(detail::Turned(tween.from, tween.to, eased));
    return glm::mix(tween.from, tween.to, eased);
}

// The turn from one rotation to another, the short way round, as an axis and an angle.
glm::vec4 TurnBetween(const glm::quat& from, const glm::quat& to) {
    glm::quat turn = glm::inverse(from) * to;
    if (turn.w < 0.0f) turn = -turn;
    const glm::vec3 axis(turn.x, turn.y, turn.z);
    const float sinHalf = glm::length(axis);
    if (sinHalf < 1e-7f) return {0.0f, 1.0f, 0.0f, 0.0f};
    return {axis / sinHalf, 2.0f * std::atan2(sinHalf, turn.w)};
}

// Clears the tweens' "made this frame" mark however the frame's advance ends.
struct AdvanceScope {
    AdvanceScope(bool& advancing, std::vector<std::uint32_t>& held, std::vector<HotTween>& hot)
        : advancing(advancing), held(held), hot(hot) {
        advancing = true;
    }
    ~AdvanceScope() {
        for (const std::uint32_t slot : held) hot[slot].flags &= ~detail::Held;
        held.clear();
        advancing = false;
    }
    AdvanceScope(const AdvanceScope&) = delete;
    AdvanceScope& operator=(const AdvanceScope&) = delete;

    bool& advancing;
    std::vector<std::uint32_t>& held;
    std::vector<HotTween>& hot;
};

} // namespace

void TweenManager::Advance(float scaledDeltaTime, float unscaledDeltaTime) {
    // A callback advancing the manager again would move the tweens twice in one frame.
    if (_advancing) return;
    DispatchScope dispatch(*this);
    AdvanceScope advance(_advancing, _held, _hot);
    const std::size_t count = _hot.size();
    for (Slot slot = 0; slot < count; ++slot) {
        HotTween& tween = _hot[slot];
        if (tween.flags & detail::NotRunning) continue;
        const float step = (tween.flags & detail::Unscaled) ? unscaledDeltaTime : scaledDeltaTime;
        if (!(step > 0.0f)) continue; // NaN too
        const float elapsed = tween.elapsed + step;
        // Most tweens are a plain blend within a loop: done here, on the hot record alone.
        if ((tween.flags & detail::FullStep) == 0 && elapsed + detail::TimeTolerance < tween.duration) {
            tween.elapsed = elapsed;
            float progress = elapsed / tween.duration;
            if (tween.flags & detail::Backward) progress = 1.0f - progress;
            tween.set(tween.object, Blend(tween, Evaluate(tween.ease, progress)));
            continue;
        }
        Step(slot, step);
    }
}

void TweenManager::Step(Slot slot, float step) {
    const TweenId id = IdOf(slot);
    float elapsed = _hot[slot].elapsed + step;
    if (_hot[slot].flags & detail::Waiting) {
        if (elapsed < -detail::TimeTolerance) {
            _hot[slot].elapsed = elapsed;
            return;
        }
        elapsed = std::max(elapsed, 0.0f);
        if (!Begin(slot, id)) return;
    }
    Run(slot, id, elapsed);
}

void TweenManager::Run(Slot slot, TweenId id, float elapsed) {
    // A long step may cross several loop ends; each is shown and told in turn.
    for (;;) {
        const float duration = _hot[slot].duration;
        if (elapsed + detail::TimeTolerance < duration) {
            _hot[slot].elapsed = elapsed;
            Show(slot, elapsed);
            Notify(slot, id, Callback::Update);
            return;
        }
        elapsed = std::max(elapsed - duration, 0.0f);
        Show(slot, duration);
        if (!Notify(slot, id, Callback::Update)) return;
        TweenRecord& record = _records[slot];
        if (duration <= 0.0f || (record.loops >= 0 && record.completedLoops + 1 >= record.loops)) {
            Finish(slot, id);
            return;
        }
        EnterLoop(slot, record.completedLoops + 1);
        _hot[slot].elapsed = 0.0f;
        if (!Notify(slot, id, Callback::StepComplete)) return;
        // A frame ending right on a loop's end shows that end; the next loop begins with the next frame.
        // Written so that it also ends the walk should the time ever be NaN.
        if (!(elapsed > detail::TimeTolerance)) return;
    }
}

bool TweenManager::Begin(Slot slot, TweenId id) {
    if (!_records[slot].startResolved) ResolveStart(slot);
    _hot[slot].flags &= ~detail::Waiting;
    return Notify(slot, id, Callback::Start);
}

void TweenManager::ResolveStart(Slot slot) {
    HotTween& hot = _hot[slot];
    TweenRecord& record = _records[slot];
    record.startResolved = true;
    // Without a getter the target's value is unknown: with no From either, the tween just holds its end.
    const glm::vec4 current = record.get ? record.get(hot.object) : hot.to;
    switch (hot.shape) {
    case TweenShape::Lerp:
    case TweenShape::Slerp: {
        glm::vec4 start = current;
        if (record.hasFrom) {
            start = record.fromKind == FromValue::Absolute
                        ? record.fromValue
                        : detail::Combine(hot.shape, current, record.fromValue);
        }
        hot.from = start;
        if (record.relative) hot.to = detail::Combine(hot.shape, start, hot.to);
        if (hot.shape == TweenShape::Slerp)
            hot.to = TurnBetween(detail::AsRotation(start), detail::AsRotation(hot.to));
        break;
    }
    case TweenShape::PunchAdd:
    case TweenShape::PunchRotate:
        hot.from = current;
        break;
    case TweenShape::Path:
        hot.from = current;
        record.path->Begin(glm::vec3(current));
        break;
    case TweenShape::Sequence:
        break;
    }
}

void TweenManager::Show(Slot slot, float timeInLoop) {
    const HotTween& hot = _hot[slot];
    const TweenRecord& record = _records[slot];
    const bool backward = hot.flags & detail::Backward;
    if (hot.shape == TweenShape::Sequence) {
        GotoSequence(slot, backward ? hot.duration - timeInLoop : timeInLoop);
        return;
    }
    float progress = hot.duration > 0.0f ? std::clamp(timeInLoop / hot.duration, 0.0f, 1.0f) : 1.0f;
    if (backward) progress = 1.0f - progress;
    const float eased = (hot.flags & detail::CustomEase) ? Evaluate(hot.ease, progress, record.easeShape)
                                                         : Evaluate(hot.ease, progress);
    const auto loopsDone = static_cast<float>(record.completedLoops);
    switch (hot.shape) {
    case TweenShape::Lerp: {
        glm::vec4 value = glm::mix(hot.from, hot.to, eased);
        if (hot.flags & detail::Incremental) value += (hot.to - hot.from) * loopsDone;
        hot.set(hot.object, value);
        break;
    }
    case TweenShape::Slerp: {
        const float turns = (hot.flags & detail::Incremental) ? loopsDone + eased : eased;
        hot.set(hot.object, PackTweenValue(detail::Turned(hot.from, hot.to, turns)));
        break;
    }
    case TweenShape::PunchAdd: {
        const glm::vec3 offset = PunchOffset(glm::vec3(hot.to), eased, record.vibrato, record.elasticity);
        hot.set(hot.object, hot.from + glm::vec4(offset, 0.0f));
        break;
    }
    case TweenShape::PunchRotate: {
        const glm::vec3 degrees = PunchOffset(glm::vec3(hot.to), eased, record.vibrato, record.elasticity);
        hot.set(hot.object, PackTweenValue(detail::AsRotation(hot.from) * glm::quat(glm::radians(degrees))));
        break;
    }
    case TweenShape::Path: {
        // Read before the setter runs: it is the target's code, and may make tweens, moving this record.
        void* object = hot.object;
        const TweenOrienter orient = record.orient;
        const glm::vec3 direction = orient ? record.path->DirectionAt(eased) : glm::vec3(0.0f);
        hot.set(object, glm::vec4(record.path->PositionAt(eased), 0.0f));
        if (direction != glm::vec3(0.0f)) orient(object, backward ? -direction : direction);
        break;
    }
    case TweenShape::Sequence:
        break;
    }
}

void TweenManager::Finish(Slot slot, TweenId id) {
    if (Notify(slot, id, Callback::StepComplete)) End(slot);
}

void TweenManager::End(Slot slot) {
    // Over before OnComplete runs: in it the tween reads as inactive, and completing or killing it again
    // does nothing. Its callbacks stay until the scope closes.
    DispatchScope scope(*this);
    const detail::TweenCallbacks* callbacks = _records[slot].callbacks.get();
    Drop(slot);
    if (callbacks && callbacks->onComplete) callbacks->onComplete();
}

bool TweenManager::JumpToEnd(Slot slot, TweenId id) {
    if ((_hot[slot].flags & detail::Waiting) && !Begin(slot, id)) return false;
    const TweenRecord& record = _records[slot];
    EnterLoop(slot, record.loops < 0 ? record.completedLoops : record.loops - 1);
    _hot[slot].elapsed = _hot[slot].duration;
    Show(slot, _hot[slot].duration);
    return Alive(slot, id);
}

void TweenManager::EnterLoop(Slot slot, int loop) {
    TweenRecord& record = _records[slot];
    HotTween& hot = _hot[slot];
    const bool backward = record.loopType == LoopType::Yoyo && loop % 2 == 1;
    if (backward) {
        hot.flags |= detail::Backward;
    } else {
        hot.flags &= ~detail::Backward;
    }
    // A loop played forwards passes a sequence's callbacks again; one played back passes none.
    if (record.timeline && loop != record.completedLoops) {
        record.timeline->position = backward ? hot.duration : -1.0f;
    }
    record.completedLoops = loop;
}

} // namespace Engine
