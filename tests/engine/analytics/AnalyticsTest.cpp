/*
 * Sends progression events through the static Analytics calls and checks both places where they
 * come out: the sink set on the runtime and the captured trace. One test compares the two outputs
 * in full and in order, the other sets no sink and expects the trace line alone.
 */
#include "engine/analytics/Analytics.h"

#include "engine/analytics/IAnalyticsSink.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

using Engine::ProgressionStatus;

class AnalyticsTest : public Fendra::Testing::RuntimeFixture {
protected:
    // Captures what each test traces, to be read back as JSON by event type.
    Fendra::Testing::TraceCapture trace;
};

TEST_F(AnalyticsTest, EveryEventReachesTheSinkAndTheTrace) {
    Engine::RecordingAnalyticsSink sink;
    runtime.SetAnalyticsSink(&sink);
    Engine::Analytics::TrackProgressionEvent(ProgressionStatus::Start, "Stage 3", 0);
    Engine::Analytics::TrackProgressionEvent(ProgressionStatus::Fail, "Stage 3", 7);

    // Both outputs are compared whole, so an extra, missing or reordered event fails as surely as
    // a wrong field.
    EXPECT_EQ(sink.Events(),
              (std::vector<Engine::ProgressionEvent>{{ProgressionStatus::Start, "Stage 3", 0},
                                                     {ProgressionStatus::Fail, "Stage 3", 7}}));
    const std::vector<nlohmann::json> expected{
        {{"type", "analytics"}, {"status", "Start"}, {"name", "Stage 3"}, {"score", 0}},
        {{"type", "analytics"}, {"status", "Fail"}, {"name", "Stage 3"}, {"score", 7}}};
    EXPECT_EQ(trace.Lines("analytics"), expected);
}

TEST_F(AnalyticsTest, WithoutASinkEventsAreOnlyTraced) {
    Engine::Analytics::TrackProgressionEvent(ProgressionStatus::Complete, "Stage 1", 0);
    // Asserted, not expected, because the next line indexes the first element.
    ASSERT_EQ(trace.Lines("analytics").size(), 1u);
    EXPECT_EQ(trace.Lines("analytics")[0]["status"], "Complete");
}

} // namespace
