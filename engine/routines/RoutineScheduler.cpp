#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// Frame times are sums of float steps; a wait due "at 0.5 s" must not slip a frame to rounding.
constexpr double TimeTolerance = 1e-6;

// Entries are only erased outside these scopes, so indexes hold through a resume or a walk of the list;
// a failing routine rethrows through this scope.
struct ResumeScope {
    explicit ResumeScope(int& depth) : depth(depth) { ++depth; }
    ~ResumeScope() { --depth; }
    int& depth;
};

} // namespace

RoutineScheduler::~RoutineScheduler() {
    // By index: a clean-up may start routines, growing the list; they are ended in turn.
    const ResumeScope scope(_resumeDepth);
    for (std::size_t i = 0; i < _entries.size(); ++i) Finish(i);
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner, const RoutineClock& clock) {
    Routine::Handle frame = routine.Release();
    if (!frame) return {};
    _entries.push_back({++_lastId, frame, owner});
    const RoutineHandle handle{_lastId};
    bool alive = false;
    {
        ResumeScope scope(_resumeDepth);
        alive = Step(_entries.size() - 1, clock);
    }
    Compact();
    return alive && IsRunning(handle) ? handle : RoutineHandle{};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    {
        const ResumeScope scope(_resumeDepth);
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i].id == handle.id && handle) {
                Finish(i);
                break;
            }
        }
    }
    Compact();
}

void RoutineScheduler::StopAllOwnedBy(const Component* owner) {
    {
        // Clean-ups may stop other routines: the list keeps its places until the walk is over.
        const ResumeScope scope(_resumeDepth);
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i].id != 0 && _entries[i].owner == owner) Finish(i);
        }
    }
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return handle && std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) {
               return entry.id == handle.id && !entry.stopRequested;
           });
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) {
        return entry.id != 0 && !entry.stopRequested;
    }));
}

void RoutineScheduler::ResumeDue(const RoutineClock& clock) {
    {
        ResumeScope scope(_resumeDepth);
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_entries[i].id == 0 || _entries[i].stopRequested || !IsDue(_entries[i], clock)) continue;
            Step(i, clock);
        }
    }
    Compact();
}

bool RoutineScheduler::IsDue(const Entry& entry, const RoutineClock& clock) const {
    const RoutineWait& wait = entry.frame.promise().wait;
    switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
        return clock.frame >= wait.frame;
    case RoutineWait::Kind::ScaledTime:
        return clock.scaledTime + TimeTolerance >= wait.until;
    case RoutineWait::Kind::UnscaledTime:
        return clock.unscaledTime + TimeTolerance >= wait.until;
    case RoutineWait::Kind::Condition:
        return clock.frame >= wait.frame && wait.condition();
    case RoutineWait::Kind::Routine:
        return !IsRunning(wait.routine);
    }
    return true;
}

void RoutineScheduler::Arm(Entry& entry, const RoutineClock& clock) {
    RoutineWait& wait = entry.frame.promise().wait;
    wait.frame = clock.frame + 1;
    if (wait.kind == RoutineWait::Kind::ScaledTime) wait.until += clock.scaledTime;
    if (wait.kind == RoutineWait::Kind::UnscaledTime) wait.until += clock.unscaledTime;
}

bool RoutineScheduler::Step(std::size_t index, const RoutineClock& clock) {
    Routine::Handle frame = _entries[index].frame;
    _entries[index].running = true;
    frame.resume();
    // The routine may have started others, which can move the entries: look it up again.
    Entry& entry = _entries[index];
    entry.running = false;
    if (entry.stopRequested || frame.done()) {
        const std::exception_ptr failure = frame.promise().failure;
        Finish(index);
        if (failure) std::rethrow_exception(failure);
        return false;
    }
    Arm(entry, clock);
    return true;
}

void RoutineScheduler::Finish(std::size_t index) {
    Entry& entry = _entries[index];
    if (entry.running) {
        // A routine stopping itself: its frame is still executing and is destroyed once it suspends.
        entry.stopRequested = true;
        return;
    }
    // Taken out before it is destroyed: the routine's locals go with it, and their destructors may
    // start or stop routines, which can move the entries.
    Routine::Handle frame = std::exchange(entry.frame, {});
    entry.id = 0;
    if (frame) frame.destroy();
}

void RoutineScheduler::Compact() {
    if (_resumeDepth > 0) return;
    std::erase_if(_entries, [](const Entry& entry) { return entry.id == 0; });
}

} // namespace Engine
