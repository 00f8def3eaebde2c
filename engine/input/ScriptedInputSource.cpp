#include "engine/input/ScriptedInputSource.h"

#include <algorithm>
#include <utility>

namespace Engine {

ScriptedInputSource::ScriptedInputSource(std::vector<ScriptEntry> entries) : _entries(std::move(entries)) {
    std::stable_sort(_entries.begin(), _entries.end(),
                     [](const ScriptEntry& a, const ScriptEntry& b) { return a.time < b.time; });
}

void ScriptedInputSource::Poll(double time, std::vector<InputEvent>& events) {
    // The up halves wait a whole poll so that the frame between sees the key or pointer held down.
    events.insert(events.end(), _followUps.begin(), _followUps.end());
    _followUps.clear();
    // Frame times are sums of fixed steps; an entry at 0.2 s must not slip a frame to rounding.
    constexpr double tolerance = 1e-9;
    for (; _next < _entries.size() && _entries[_next].time <= time + tolerance; ++_next) {
        const ScriptEntry& entry = _entries[_next];
        events.push_back(entry.event);
        if (entry.followUp) _followUps.push_back(*entry.followUp);
    }
}

bool ScriptedInputSource::Finished() const { return _next == _entries.size() && _followUps.empty(); }

double ScriptedInputSource::EndTime() const { return _entries.empty() ? 0.0 : _entries.back().time; }

} // namespace Engine
