/*
 * Builds one event from the arguments, gives it to the sink first and then writes the trace line,
 * so progression is traced even when the sink keeps nothing.
 */
#include "engine/analytics/Analytics.h"

#include "engine/analytics/IAnalyticsSink.h"
#include "engine/trace/TraceKinds.h"

namespace Engine {

std::string_view ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "Start";
    case ProgressionStatus::Complete:
        return "Complete";
    case ProgressionStatus::Fail:
        return "Fail";
    }
    return "Unknown";
}

void Analytics::TrackProgressionEvent(ProgressionStatus status, std::string_view name, int score) {
    Sink().Track({status, std::string(name), score});
    TraceKinds::Analytics(ProgressionStatusName(status), name, score);
}

} // namespace Engine
