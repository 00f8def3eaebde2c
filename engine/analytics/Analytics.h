#pragma once
// The player's progression as the publisher sees it: an event when a game starts, is won or is lost,
// with a name and a score. Events go to the runtime's analytics sink (nowhere when none is set); every
// event is one "analytics" trace line.

#include <string>
#include <string_view>

namespace Engine {

class IAnalyticsSink;

// The numbers are the publisher's.
enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };

// "Start", "Complete" or "Fail".
std::string_view ProgressionStatusName(ProgressionStatus status);

struct ProgressionEvent {
    ProgressionStatus status = ProgressionStatus::Start;
    std::string name;
    int score = 0;

    friend bool operator==(const ProgressionEvent&, const ProgressionEvent&) = default;
};

class Analytics {
public:
    static void TrackProgressionEvent(ProgressionStatus status, std::string_view name, int score);

private:
    // The running runtime's; the runtime, above this folder, defines it.
    static IAnalyticsSink& Sink();
};

} // namespace Engine
