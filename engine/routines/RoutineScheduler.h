#pragma once
// Owns the frames of running routines and resumes each when what it waits for has come.

#include "engine/EngineFwd.h"
#include "engine/routines/Routine.h"

#include <vector>

namespace Engine {

struct RoutineClock {
    std::uint64_t frame = 0;
    double scaledTime = 0.0;
    double unscaledTime = 0.0;
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the first step at once; returns an empty handle if the routine finished in that step.
    RoutineHandle Start(Routine routine, Component* owner, const RoutineClock& clock);
    void Stop(RoutineHandle handle);
    void StopAllOwnedBy(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

    // Resumes every routine whose wait is over. Routines started meanwhile wait for the next call.
    void ResumeDue(const RoutineClock& clock);

private:
    struct Entry {
        std::uint64_t id;
        Routine::Handle frame;
        Component* owner;
        bool running = false;
        bool stopRequested = false;
    };

    bool IsDue(const Entry& entry, const RoutineClock& clock) const;
    void Arm(Entry& entry, const RoutineClock& clock);
    // Resumes one routine; returns false once it has finished (or failed, which rethrows).
    bool Step(std::size_t index, const RoutineClock& clock);
    void Finish(std::size_t index);
    void Compact();

    std::vector<Entry> _entries;
    std::uint64_t _lastId = 0;
    int _resumeDepth = 0;
};

} // namespace Engine
