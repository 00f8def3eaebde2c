#pragma once
// Where progression events go. The game's own is the outbox on disk (SqliteAnalyticsOutbox);
// NullAnalyticsSink drops them and is what the runtime uses when none is set. Main thread only.

#include "engine/analytics/Analytics.h"

#include <vector>

namespace Engine {

class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    // Never throws: a sink that cannot keep an event says so in the log and the game goes on.
    virtual void Track(const ProgressionEvent& event) = 0;
};

class NullAnalyticsSink final : public IAnalyticsSink {
public:
    void Track(const ProgressionEvent&) override {}
};

// Remembers every event, oldest first, for tests.
class RecordingAnalyticsSink final : public IAnalyticsSink {
public:
    void Track(const ProgressionEvent& event) override { _events.push_back(event); }
    const std::vector<ProgressionEvent>& Events() const { return _events; }

private:
    std::vector<ProgressionEvent> _events;
};

} // namespace Engine
