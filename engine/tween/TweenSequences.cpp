// The tween manager's sequences: laying tweens and callbacks out on a timeline, and playing them as
// the sequence's playhead moves.

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecords.h"

#include <algorithm>
#include <cmath>

namespace Engine {

using detail::SequenceStep;
using detail::SequenceTimeline;
using detail::TweenShape;

namespace {

// How many loop ends a tween has passed at `time` after its delay.
int LoopEndsAt(float time, float duration, int loops) {
    if (time < 0.0f) return 0;
    if (duration <= 0.0f) return loops;
    return std::min(static_cast<int>(std::floor((time + detail::TimeTolerance) / duration)), loops);
}

} // namespace

bool TweenManager::CanExtend(TweenId sequence) const {
    const Slot slot = Find(sequence);
    if (slot == NoSlot || _hot[slot].shape != TweenShape::Sequence) return false;
    return (_hot[slot].flags & (detail::Waiting | detail::Nested)) == detail::Waiting;
}

void TweenManager::Insert(TweenId sequence, float time, TweenId tween) {
    if (!CanExtend(sequence)) return;
    const Slot slot = Find(sequence);
    const Slot child = Find(tween);
    // Only a tween yet to start, and in no sequence, can be placed; a sequence cannot hold itself.
    if (child == NoSlot || child == slot) return;
    if ((_hot[child].flags & (detail::Waiting | detail::Nested)) != detail::Waiting) return;
    detail::TweenRecord& record = _records[child];
    _hot[child].flags = static_cast<std::uint16_t>((_hot[child].flags | detail::Nested) & ~detail::Paused);
    if (record.loops < 0) record.loops = 1;
    record.sequence = slot;
    const float start = detail::StoredTime(time);
    const float span = record.delay + _hot[child].duration * static_cast<float>(record.loops);
    SequenceTimeline& timeline = *_records[slot].timeline;
    timeline.steps.push_back({.start = start, .span = span, .tween = tween, .callback = {}});
    timeline.lastAppendStart = start;
    _hot[slot].duration = std::max(_hot[slot].duration, start + span);
}

void TweenManager::Append(TweenId sequence, TweenId tween) {
    if (CanExtend(sequence)) Insert(sequence, _hot[sequence.index].duration, tween);
}

void TweenManager::Join(TweenId sequence, TweenId tween) {
    if (CanExtend(sequence)) Insert(sequence, _records[sequence.index].timeline->lastAppendStart, tween);
}

void TweenManager::InsertCallback(TweenId sequence, float time, std::function<void()> callback) {
    if (!CanExtend(sequence) || !callback) return;
    const float start = detail::StoredTime(time);
    _records[sequence.index].timeline->steps.push_back(
        {.start = start, .span = 0.0f, .tween = {}, .callback = std::move(callback)});
    _hot[sequence.index].duration = std::max(_hot[sequence.index].duration, start);
}

void TweenManager::AppendCallback(TweenId sequence, std::function<void()> callback) {
    if (CanExtend(sequence)) InsertCallback(sequence, _hot[sequence.index].duration, std::move(callback));
}

void TweenManager::AppendInterval(TweenId sequence, float seconds) {
    if (CanExtend(sequence)) _hot[sequence.index].duration += detail::StoredTime(seconds);
}

float TweenManager::SequenceDuration(TweenId sequence) const {
    const Slot slot = Find(sequence);
    return slot != NoSlot && _hot[slot].shape == TweenShape::Sequence ? _hot[slot].duration : 0.0f;
}

void TweenManager::GotoSequence(Slot slot, float position) {
    const TweenId id = IdOf(slot);
    // The timeline is not released while a callback runs, and a started sequence takes no more steps,
    // so it and its steps stay where they are whatever the callbacks do.
    SequenceTimeline& timeline = *_records[slot].timeline;
    const float previous = timeline.position;
    timeline.position = position;
    // Tweens going back are shown first, the last placed first, so that of several moving one property,
    // the earliest placed has the last word, as it had at this time going forwards.
    for (std::size_t step = timeline.steps.size(); step-- > 0;) {
        const SequenceStep& placed = timeline.steps[step];
        if (placed.callback) continue;
        const float local = std::clamp(position - placed.start, 0.0f, placed.span);
        if (local < placed.shown) ShowChild(slot, step, local, false);
    }
    for (std::size_t step = 0; step < timeline.steps.size(); ++step) {
        const SequenceStep& placed = timeline.steps[step];
        if (placed.callback) {
            if (previous < placed.start && placed.start <= position) {
                DispatchScope scope(*this);
                placed.callback();
                if (!Alive(slot, id)) return;
            }
            continue;
        }
        // A tween the playhead has not reached yet is left alone: it starts from the value it finds there.
        if (position < placed.start) continue;
        const float local = std::min(position - placed.start, placed.span);
        if (local > placed.shown) {
            ShowChild(slot, step, local, true);
            if (!Alive(slot, id)) return;
        }
    }
}

void TweenManager::ShowChild(Slot sequence, std::size_t step, float local, bool forwards) {
    SequenceStep& placed = _records[sequence].timeline->steps[step];
    const float before = placed.shown;
    placed.shown = local;
    const TweenId id = placed.tween;
    const Slot child = Find(id);
    if (child == NoSlot) return;
    const float time = local - _records[child].delay;
    if (time < 0.0f) {
        // Back into its delay: it shows its start again, if it ever left it.
        if (_hot[child].flags & detail::Waiting) return;
        EnterLoop(child, 0);
        Show(child, 0.0f);
        return;
    }
    if ((_hot[child].flags & detail::Waiting) && !Begin(child, id)) return;
    const float duration = _hot[child].duration;
    const int loops = _records[child].loops;
    const int loop = duration > 0.0f ? std::min(static_cast<int>(time / duration), loops - 1) : loops - 1;
    if (forwards && _records[child].timeline) {
        // A sequence plays out the loop it is in, and the callbacks at its end, before the next begins.
        while (_records[child].completedLoops < loop) {
            Show(child, duration);
            if (!Alive(child, id)) return;
            EnterLoop(child, _records[child].completedLoops + 1);
        }
    }
    EnterLoop(child, loop);
    Show(child, std::min(time - static_cast<float>(loop) * duration, duration));
    if (!forwards || !Notify(child, id, Callback::Update)) return;
    const int endsBefore = LoopEndsAt(before - _records[child].delay, duration, loops);
    const int endsNow = LoopEndsAt(time, duration, loops);
    for (int end = endsBefore; end < endsNow; ++end) {
        if (!Notify(child, id, Callback::StepComplete)) return;
    }
    if (endsNow == loops && endsBefore < loops) Notify(child, id, Callback::Complete);
}

void TweenManager::DropChildren(Slot sequence) {
    // Dropping a tween leaves its sequence's timeline as it is.
    for (const SequenceStep& placed : _records[sequence].timeline->steps) {
        if (const Slot child = Find(placed.tween); child != NoSlot) Drop(child);
    }
}

} // namespace Engine
