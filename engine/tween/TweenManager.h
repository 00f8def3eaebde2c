#pragma once
// Runs every tween of the runtime; the runtime advances it once a frame, after the routines.
//
// Tweens live in a pool that grows to the largest number alive at once and is then reused, as are their
// sets of callbacks, so making and finishing tweens allocates nothing once it has grown (but for a
// callback too big for std::function's own buffer, and for sequences and paths). What a frame reads
// for each tween (its clock, ease, ends and target) is packed apart from its callbacks and bookkeeping.
//
// The usual way in is through the helpers: TweenProperty.h for any object's property, TransformTweens.h
// for transforms, Sequence.h for timelines; the handles in Tween.h then set each tween up.
//
// Safe at any point of a callback: making tweens (they run from the next frame), killing or completing
// any tween, the running one included, and destroying objects. A tween stops, silently, when its owner
// is destroyed; objects keep the list of tweens they own, so their end costs only those tweens.

#include "engine/EngineFwd.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenValue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

namespace detail {
struct HotTween;
struct TweenCallbacks;
struct TweenRecord;
enum class TweenShape : std::uint8_t;
} // namespace detail

class TweenManager : private DestroyHook {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current runtime's; the second is null when no runtime is running. The runtime, above this
    // folder, defines both.
    static TweenManager& Current();
    static TweenManager* CurrentOrNull();

    // Moves the target's property from its value at the start to `to`.
    Tween To(const TweenTarget& target, TweenBlend blend, const glm::vec4& to, float duration);
    // Shakes a vec3 property around its start (Lerp: added to it; Slerp: a rotation by these Euler
    // degrees applied on top of it) and brings it back; see Punch.h.
    Tween Punch(const TweenTarget& target, TweenBlend blend, const glm::vec3& punch, float duration,
                int vibrato = 10, float elasticity = 1.0f);
    // Moves a vec3 property along a path that begins at its value at the start; an orienter, when given,
    // is told the direction of travel each frame.
    Tween Path(const TweenTarget& target, TweenPath path, float duration, TweenOrienter orient = nullptr);
    // The sequence stops, callbacks and all, when `owner` is destroyed; see Sequence.h.
    Sequence CreateSequence(Object& owner);

    void Advance(float scaledDeltaTime, float unscaledDeltaTime);

    // Both return how many tweens they stopped.
    int KillTweensOf(const Object& owner, bool complete = false);
    int KillAll(bool complete = false);

    std::size_t ActiveCount() const { return _active; }
    // Slots the pool has grown to.
    std::size_t Capacity() const;
    // Gives back the memory of the slots past the last tween alive (all of it when none is).
    void ShrinkToFit();

    // One tween; the handles call these, and they do nothing for ids no longer alive.
    bool IsActive(TweenId id) const;
    bool IsPlaying(TweenId id) const;
    void Kill(TweenId id, bool complete);
    void SetPaused(TweenId id, bool paused);
    void SetEase(TweenId id, Ease ease, const EaseShape* shape);
    void SetDelay(TweenId id, float seconds);
    void SetLoops(TweenId id, int loops, LoopType type);
    void SetUnscaled(TweenId id, bool unscaled);
    void SetRelative(TweenId id, bool relative);
    void SetOwner(TweenId id, Object* owner);
    void SetFrom(TweenId id, const glm::vec4& value, FromValue kind, ApplyFrom when);
    enum class Callback : std::uint8_t { Start, Update, StepComplete, Complete };
    void SetCallback(TweenId id, Callback which, std::function<void()> callback);

    // Sequences; the Sequence handle calls these.
    void Insert(TweenId sequence, float time, TweenId tween);
    void Append(TweenId sequence, TweenId tween);
    void Join(TweenId sequence, TweenId tween);
    void InsertCallback(TweenId sequence, float time, std::function<void()> callback);
    void AppendCallback(TweenId sequence, std::function<void()> callback);
    void AppendInterval(TweenId sequence, float seconds);
    float SequenceDuration(TweenId sequence) const;

private:
    using Slot = std::uint32_t;
    static constexpr Slot NoSlot = ~Slot{0};
    // Counts the callbacks running; see _pendingRelease.
    struct DispatchScope;

    // Pool and ownership.
    Slot Allocate(const TweenTarget& target, float duration, detail::TweenShape shape);
    Slot Find(TweenId id) const;
    // Whether an owner's tweens may run here: an object hooked to another manager breaks a contract.
    bool RunsHere(const Object* owner) const;
    bool Alive(Slot slot, TweenId id) const;
    TweenId IdOf(Slot slot) const;
    void Link(Slot slot, Object* owner);
    void Unlink(Slot slot);
    // Stops the tweens the object owns.
    void OnObjectDestroyed(Object& owner) override;
    // Stops a tween at once without a callback; its memory goes back once no callback is running.
    void Drop(Slot slot);
    void Release(Slot slot);
    void ReleasePending();
    int KillEach(const std::vector<TweenId>& ids, bool complete);

    // Playing (TweenStepping.cpp).
    void Step(Slot slot, float step);
    void Run(Slot slot, TweenId id, float elapsed);
    bool Begin(Slot slot, TweenId id);
    void ResolveStart(Slot slot);
    void Show(Slot slot, float timeInLoop);
    // Puts the tween in the given loop of its own, as seen by Show.
    void EnterLoop(Slot slot, int loop);
    void Finish(Slot slot, TweenId id);
    // Drops the tween, then sends its OnComplete.
    void End(Slot slot);
    // Starts the tween if it has not, and shows the end of its last loop; returns whether it lives on.
    bool JumpToEnd(Slot slot, TweenId id);
    // Sends a callback; returns whether the tween is still alive afterwards.
    bool Notify(Slot slot, TweenId id, Callback which);

    // Sequences (TweenSequences.cpp).
    void GotoSequence(Slot slot, float position);
    void ShowChild(Slot sequence, std::size_t step, float local, bool forwards);
    void DropChildren(Slot sequence);
    bool CanExtend(TweenId sequence) const;

    std::vector<detail::HotTween> _hot;
    std::vector<detail::TweenRecord> _records;
    std::vector<Slot> _free;
    // Killed while a callback ran; released once none runs, so no callback is destroyed mid-call.
    std::vector<Slot> _pendingRelease;
    // Callback sets replaced while a callback ran (it may be one of theirs), kept until none runs.
    std::vector<std::unique_ptr<detail::TweenCallbacks>> _replacedCallbacks;
    // Emptied sets of released tweens, for the next tween given a callback.
    std::vector<std::unique_ptr<detail::TweenCallbacks>> _spareCallbacks;
    // Made during this frame's advance; they run from the next.
    std::vector<Slot> _held;
    std::size_t _active = 0;
    int _dispatchDepth = 0;
    bool _advancing = false;
};

} // namespace Engine
