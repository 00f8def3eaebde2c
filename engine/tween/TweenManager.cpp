/*
 * Keeps the pool of tweens: makes them, finds them by id, applies settings, links them to owners
 * and drops them. A slot indexes _hot and _records alike, and an id is good while its generation
 * equals the record's. Dropping frees the slot's flags and zeroes the generation at once, but the
 * slot is released later if a callback is running, as _dispatchDepth tells. An owner holds the
 * head of a list threaded through the records, by which its destruction stops its tweens. Making a
 * tween can reallocate the pool, so references into it must not be kept across callbacks.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Object.h"
#include "engine/log/Contract.h"
#include "engine/tween/TweenRecords.h"

#include <algorithm>

namespace Engine {

using detail::HotTween;
using detail::TweenRecord;
using detail::TweenShape;

namespace {

// One counter for every manager, so that a handle kept from an earlier runtime names nothing in a later one.
std::uint32_t g_lastGeneration = 0;

// Skips 0 when the counter wraps, since 0 marks a dropped slot: after 4294967295 comes 1.
std::uint32_t NextGeneration() {
    if (++g_lastGeneration == 0) ++g_lastGeneration;
    return g_lastGeneration;
}

std::function<void()>& CallbackOf(detail::TweenCallbacks& callbacks, TweenManager::Callback which) {
    switch (which) {
    case TweenManager::Callback::Start:
        return callbacks.onStart;
    case TweenManager::Callback::Update:
        return callbacks.onUpdate;
    case TweenManager::Callback::StepComplete:
        return callbacks.onStepComplete;
    case TweenManager::Callback::Complete:
        return callbacks.onComplete;
    }
    return callbacks.onComplete;
}

} // namespace

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
    // Objects outliving the runtime must not reach back into it when they go.
    for (const TweenRecord& record : _records) {
        if (record.owner) SetHook(*record.owner, nullptr);
    }
}

TweenManager::Slot TweenManager::Allocate(const TweenTarget& target, float duration, TweenShape shape) {
    // A tween whose owner is another manager's runs unowned rather than break that manager's list.
    Object* const owner = RunsHere(target.owner) ? target.owner : nullptr;
    Slot slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        // The new index is the size before growing. Both vectors grow together, which keeps one
        // slot number good for both.
        slot = static_cast<Slot>(_hot.size());
        _hot.emplace_back();
        _records.emplace_back();
    }
    const bool shaped = shape != TweenShape::Lerp && shape != TweenShape::Slerp;
    // A new tween starts out Waiting. One made while the manager is advancing is also Held and
    // listed in _held, so that it first runs in the next frame.
    _hot[slot] = HotTween{
        .from = glm::vec4(0.0f),
        .to = glm::vec4(0.0f),
        .object = target.object,
        .set = target.set,
        .elapsed = 0.0f,
        .duration = detail::StoredTime(duration),
        .flags = static_cast<std::uint16_t>(detail::Waiting | (shaped ? detail::Shaped : 0) |
                                            (_advancing ? detail::Held : 0)),
        .ease = shape == TweenShape::Sequence ? Ease::Linear : DefaultEase,
        .shape = shape,
    };
    TweenRecord& record = _records[slot];
    // Wipes what the slot's last tween left behind. This has to come before Link, which writes the
    // owner and list links into the record.
    record = TweenRecord{};
    record.generation = NextGeneration();
    record.get = target.get;
    if (owner) Link(slot, owner);
    if (_advancing) _held.push_back(slot);
    ++_active;
    return slot;
}

// No owner at all is fine, and so is an object not hooked yet; only one hooked to a different
// manager fails.
bool TweenManager::RunsHere(const Object* owner) const {
    return !owner || ENGINE_CONTRACT(!HookOf(*owner) || HookOf(*owner) == this,
                                     "an object's tweens must all run on one tween manager");
}

TweenManager::Slot TweenManager::Find(TweenId id) const {
    // Dropped slots have generation 0, so without the first test an id such as {5, 0} would match
    // a free slot 5.
    if (id.generation == 0 || id.index >= _records.size()) return NoSlot;
    return _records[id.index].generation == id.generation ? id.index : NoSlot;
}

bool TweenManager::Alive(Slot slot, TweenId id) const { return _records[slot].generation == id.generation; }

TweenId TweenManager::IdOf(Slot slot) const { return {slot, _records[slot].generation}; }

// Puts the tween at the head of the owner's list, the object's mark being the head slot. With 3 at
// the head, linking 7 sets 7's next to 3, 3's previous to 7 and the mark to 7. The old mark has to
// be read before SetHook replaces it.
void TweenManager::Link(Slot slot, Object* owner) {
    TweenRecord& record = _records[slot];
    record.owner = owner;
    record.previousOfOwner = detail::NoLink;
    record.nextOfOwner = HookOf(*owner) ? MarkOf(*owner) : detail::NoLink;
    if (record.nextOfOwner != detail::NoLink) _records[record.nextOfOwner].previousOfOwner = slot;
    SetHook(*owner, this, slot);
}

// With a previous tween, that one is joined to the next. At the head, the mark moves on to the
// next, and if there is none the object is unhooked, as its list is now empty.
void TweenManager::Unlink(Slot slot) {
    TweenRecord& record = _records[slot];
    if (!record.owner) return;
    if (record.previousOfOwner != detail::NoLink) {
        _records[record.previousOfOwner].nextOfOwner = record.nextOfOwner;
    } else if (record.nextOfOwner != detail::NoLink) {
        SetMark(*record.owner, record.nextOfOwner);
    } else {
        SetHook(*record.owner, nullptr);
    }
    if (record.nextOfOwner != detail::NoLink) {
        _records[record.nextOfOwner].previousOfOwner = record.previousOfOwner;
    }
    record.owner = nullptr;
    record.previousOfOwner = detail::NoLink;
    record.nextOfOwner = detail::NoLink;
}

// The loop ends because Drop unlinks the head, which either moves the mark on or clears the hook.
void TweenManager::OnObjectDestroyed(Object& owner) {
    // Dropping a sequence drops its tweens too, which may be further down this list: take the head each time.
    while (HookOf(owner) == this) Drop(MarkOf(owner));
}

void TweenManager::Drop(Slot slot) {
    HotTween& hot = _hot[slot];
    if (hot.flags & detail::Free) return;
    // The flag and generation change before anything else is touched, so a repeated Drop returns
    // early and handles stop finding the tween even while its release is pending.
    hot.flags = detail::Free;
    _records[slot].generation = 0;
    --_active;
    Unlink(slot);
    // Must precede Release, which moves the timeline out of the record.
    if (_records[slot].timeline) DropChildren(slot);
    if (_dispatchDepth > 0) {
        _pendingRelease.push_back(slot);
    } else {
        Release(slot);
    }
}

void TweenManager::Release(Slot slot) {
    // Moved out before the slot is reused: what the callbacks captured may reach back in here as it goes.
    TweenRecord& record = _records[slot];
    auto callbacks = std::move(record.callbacks);
    const auto timeline = std::move(record.timeline);
    const auto path = std::move(record.path);
    _free.push_back(slot);
    if (callbacks) {
        *callbacks = {};
        // Kept for reuse only once emptied: SetCallback takes a spare set as having no callbacks
        // in it.
        _spareCallbacks.push_back(std::move(callbacks));
    }
}

void TweenManager::ReleasePending() {
    while (!_pendingRelease.empty()) {
        const Slot slot = _pendingRelease.back();
        // Popped before releasing, because destroying a callback's captures can run code that
        // changes this list.
        _pendingRelease.pop_back();
        Release(slot);
    }
    if (!_replacedCallbacks.empty()) {
        // The sets are destroyed at the end of this block, when the member is already empty and
        // can take new entries.
        const auto replaced = std::move(_replacedCallbacks);
        _replacedCallbacks.clear();
    }
}

std::size_t TweenManager::Capacity() const { return _hot.size(); }

// Trims free slots from the back only, because ids hold slot numbers and living tweens can't move.
// With 10 slots and tweens alive in 2 and 6, 7 slots remain. Ids to a trimmed slot stay dead if
// the pool grows again, since generations come from a counter that is not reset here.
void TweenManager::ShrinkToFit() {
    if (_dispatchDepth > 0) return;
    while (!_hot.empty() && (_hot.back().flags & detail::Free)) {
        _hot.pop_back();
        _records.pop_back();
    }
    // Free entries past the new end must go, or Allocate would hand out a slot outside the pool.
    std::erase_if(_free, [this](Slot slot) { return slot >= _hot.size(); });
    _hot.shrink_to_fit();
    _records.shrink_to_fit();
    _free.shrink_to_fit();
    _pendingRelease.shrink_to_fit();
    _replacedCallbacks.shrink_to_fit();
    _spareCallbacks.clear();
    _spareCallbacks.shrink_to_fit();
    _held.shrink_to_fit();
}

Tween TweenManager::To(const TweenTarget& target, TweenBlend blend, const glm::vec4& to, float duration) {
    const Slot slot =
        Allocate(target, duration, blend == TweenBlend::Slerp ? TweenShape::Slerp : TweenShape::Lerp);
    // Only the end is known here; the start in _hot stays zero until the tween's start is
    // resolved.
    _hot[slot].to = to;
    return Tween(IdOf(slot));
}

Tween TweenManager::Punch(const TweenTarget& target, TweenBlend blend, const glm::vec3& punch, float duration,
                          int vibrato, float elasticity) {
    const Slot slot = Allocate(target, duration,
                               blend == TweenBlend::Slerp ? TweenShape::PunchRotate : TweenShape::PunchAdd);
    // Here the to field holds the punch itself, not an end value.
    _hot[slot].to = glm::vec4(punch, 0.0f);
    // Out-of-range settings are clamped: a vibrato of -3 becomes 0, an elasticity of 1.5 becomes
    // 1.
    _records[slot].vibrato = std::max(vibrato, 0);
    _records[slot].elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return Tween(IdOf(slot));
}

Tween TweenManager::Path(const TweenTarget& target, TweenPath path, float duration, TweenOrienter orient) {
    const Slot slot = Allocate(target, duration, TweenShape::Path);
    _records[slot].path = std::make_unique<TweenPath>(std::move(path));
    _records[slot].orient = orient;
    return Tween(IdOf(slot));
}

Sequence TweenManager::CreateSequence(Object& owner) {
    const Slot slot = Allocate({.owner = &owner}, 0.0f, TweenShape::Sequence);
    // Drop tells a sequence by this timeline, so it has to exist for the sequence's tweens to be
    // dropped with it.
    _records[slot].timeline = std::make_unique<detail::SequenceTimeline>();
    return Sequence(IdOf(slot));
}

int TweenManager::KillEach(const std::vector<TweenId>& ids, bool complete) {
    // Holds back releases for the whole loop, so slots dropped on the way are not reused by tweens
    // that callbacks make.
    DispatchScope scope(*this);
    int killed = 0;
    // Sequences go first, completing the tweens in them as they do; a tween still in a sequence after
    // that is taken out of it, which is all that can be done to it from outside.
    for (const bool nested : {false, true}) {
        for (const TweenId id : ids) {
            // Looked up afresh, as an earlier kill may have ended this tween too. Those are
            // skipped and not counted: killing a sequence along with its two tweens, without
            // completing, returns 1.
            const Slot slot = Find(id);
            if (slot == NoSlot || ((_hot[slot].flags & detail::Nested) != 0) != nested) continue;
            Kill(id, complete && !nested);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::KillTweensOf(const Object& owner, bool complete) {
    // The mark is a slot of this manager only while the object is hooked to it.
    if (HookOf(owner) != this) return 0;
    // Listed first: completing one may make new tweens for the same owner, which this leaves alone.
    std::vector<TweenId> ids;
    for (Slot slot = MarkOf(owner); slot != detail::NoLink; slot = _records[slot].nextOfOwner) {
        ids.push_back(IdOf(slot));
    }
    return KillEach(ids, complete);
}

int TweenManager::KillAll(bool complete) {
    std::vector<TweenId> ids;
    for (Slot slot = 0; slot < _hot.size(); ++slot) {
        // Tweens in sequences are left out because they go with their sequence.
        if (!(_hot[slot].flags & (detail::Free | detail::Nested))) ids.push_back(IdOf(slot));
    }
    return KillEach(ids, complete);
}

bool TweenManager::IsActive(TweenId id) const { return Find(id) != NoSlot; }

bool TweenManager::IsPlaying(TweenId id) const {
    const Slot slot = Find(id);
    if (slot == NoSlot) return false;
    // Follows nested sequences up to the outermost one, whose Paused flag decides, since SetPaused
    // ignores nested tweens.
    if (_hot[slot].flags & detail::Nested) return IsPlaying(IdOf(_records[slot].sequence));
    return !(_hot[slot].flags & detail::Paused);
}

void TweenManager::Kill(TweenId id, bool complete) {
    const Slot slot = Find(id);
    if (slot == NoSlot) return;
    // Within the scope a dropped slot is not reused, so the slot still says whether the tween lives.
    // A tween in a sequence plays as the sequence's playhead says: only taking it out is up to it.
    if (complete && (_hot[slot].flags & detail::Nested)) return;
    DispatchScope scope(*this);
    if (!complete) {
        Drop(slot);
    } else if (JumpToEnd(slot, id)) {
        End(slot);
    }
}

void TweenManager::SetPaused(TweenId id, bool paused) {
    const Slot slot = Find(id);
    if (slot == NoSlot || (_hot[slot].flags & detail::Nested)) return;
    if (paused) {
        _hot[slot].flags |= detail::Paused;
    } else {
        _hot[slot].flags &= ~detail::Paused;
    }
}

void TweenManager::SetEase(TweenId id, Ease ease, const EaseShape* shape) {
    const Slot slot = Find(id);
    // A sequence keeps the Linear ease Allocate gave it.
    if (slot == NoSlot || _hot[slot].shape == TweenShape::Sequence) return;
    _hot[slot].ease = ease;
    if (shape) {
        _records[slot].easeShape = *shape;
        _hot[slot].flags |= detail::CustomEase;
    } else {
        _hot[slot].flags &= ~detail::CustomEase;
    }
}

void TweenManager::SetDelay(TweenId id, float seconds) {
    const Slot slot = Find(id);
    // The delay counts only before the start, and a sequence has placed its tweens by theirs.
    if (slot == NoSlot || (_hot[slot].flags & (detail::Nested | detail::Waiting)) != detail::Waiting) {
        return;
    }
    _records[slot].delay = detail::StoredTime(seconds);
    // The delay is a negative clock: a stored delay of 0.5 puts elapsed at -0.5. Setting it again
    // while waiting restarts the count.
    _hot[slot].elapsed = -_records[slot].delay;
}

void TweenManager::SetLoops(TweenId id, int loops, LoopType type) {
    const Slot slot = Find(id);
    if (slot == NoSlot || (_hot[slot].flags & detail::Nested)) return;
    TweenRecord& record = _records[slot];
    // Any negative count means endless and 0 counts as one loop: -5 becomes -1, 0 becomes 1.
    record.loops = loops < 0 ? -1 : std::max(loops, 1);
    record.loopType = type;
    HotTween& hot = _hot[slot];
    const bool blends = hot.shape == TweenShape::Lerp || hot.shape == TweenShape::Slerp;
    // Only Lerp and Slerp tweens get the Incremental flag; other shapes record the loop type
    // without it.
    if (type == LoopType::Incremental && blends) {
        hot.flags |= detail::Incremental;
    } else {
        hot.flags &= ~detail::Incremental;
    }
    // Without this, a tween switched away from Yoyo during a reversed loop would keep its Backward
    // flag.
    if (type != LoopType::Yoyo) hot.flags &= ~detail::Backward;
}

void TweenManager::SetUnscaled(TweenId id, bool unscaled) {
    const Slot slot = Find(id);
    if (slot == NoSlot) return;
    if (unscaled) {
        _hot[slot].flags |= detail::Unscaled;
    } else {
        _hot[slot].flags &= ~detail::Unscaled;
    }
}

void TweenManager::SetRelative(TweenId id, bool relative) {
    const Slot slot = Find(id);
    if (slot == NoSlot || _records[slot].startResolved) return;
    _records[slot].relative = relative;
}

void TweenManager::SetOwner(TweenId id, Object* owner) {
    const Slot slot = Find(id);
    if (slot == NoSlot) return;
    // Checked before Unlink, so a refused owner leaves the present one in place. A null owner
    // passes and leaves the tween unowned.
    if (!RunsHere(owner)) return;
    Unlink(slot);
    if (owner) Link(slot, owner);
}

// Stores an explicit start for Lerp and Slerp tweens whose start is not resolved yet; others
// ignore the call. With OnStart, the value and its kind are kept as given and the target is not
// touched.
void TweenManager::SetFrom(TweenId id, const glm::vec4& value, FromValue kind, ApplyFrom when) {
    const Slot slot = Find(id);
    if (slot == NoSlot) return;
    HotTween& hot = _hot[slot];
    TweenRecord& record = _records[slot];
    const bool blends = hot.shape == TweenShape::Lerp || hot.shape == TweenShape::Slerp;
    if (!blends || record.startResolved) return;
    record.hasFrom = true;
    record.fromKind = kind;
    record.fromValue = value;
    if (when == ApplyFrom::OnStart) return;
    // Settled now into an absolute start, which the start itself then takes as it is.
    if (kind == FromValue::Relative && record.get) {
        // For a Lerp, a current value of 3 and an offset of 2 give a start of 5. A target without
        // a getter has the value taken as absolute.
        record.fromValue = detail::Combine(hot.shape, record.get(hot.object), value);
    }
    record.fromKind = FromValue::Absolute;
    // The setter runs last, when the record is already settled.
    hot.set(hot.object, record.fromValue);
}

void TweenManager::SetCallback(TweenId id, Callback which, std::function<void()> callback) {
    const Slot slot = Find(id);
    if (slot == NoSlot) return;
    TweenRecord& record = _records[slot];
    if (!record.callbacks) {
        // Clearing a callback on a tween that has none needs no set.
        if (!callback) return;
        if (_spareCallbacks.empty()) {
            record.callbacks = std::make_unique<detail::TweenCallbacks>();
        } else {
            record.callbacks = std::move(_spareCallbacks.back());
            _spareCallbacks.pop_back();
        }
    } else if (_dispatchDepth > 0) {
        // The running callback may be among these: it runs on in the old set, kept until it returns.
        auto copy = std::make_unique<detail::TweenCallbacks>(*record.callbacks);
        _replacedCallbacks.push_back(std::move(record.callbacks));
        record.callbacks = std::move(copy);
    }
    CallbackOf(*record.callbacks, which) = std::move(callback);
    // SendsUpdate mirrors whether onUpdate is set, so the per-frame data alone can tell. An empty
    // function clears it.
    if (which == Callback::Update) {
        if (record.callbacks->onUpdate) {
            _hot[slot].flags |= detail::SendsUpdate;
        } else {
            _hot[slot].flags &= ~detail::SendsUpdate;
        }
    }
}

// Reports whether the tween is still alive, so callers know if they may go on with the slot. A
// missing callback counts as success.
bool TweenManager::Notify(Slot slot, TweenId id, Callback which) {
    if (!Alive(slot, id)) return false;
    detail::TweenCallbacks* callbacks = _records[slot].callbacks.get();
    if (!callbacks) return true;
    std::function<void()>& callback = CallbackOf(*callbacks, which);
    if (!callback) return true;
    // While the scope lasts, dropped tweens and replaced callback sets are kept, so the running
    // callback is not destroyed under itself. The set is on the heap, so the reference survives
    // even if new tweens reallocate _records.
    DispatchScope scope(*this);
    callback();
    return Alive(slot, id);
}

} // namespace Engine
