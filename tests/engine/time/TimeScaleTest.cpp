// One bad time scale must not stop the game's clock for good.

#include "engine/time/Time.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

class TimeScaleTest : public Fendra::Testing::RuntimeFixture {};

TEST_F(TimeScaleTest, NonFiniteScalesAreRefusedAndTheClockRunsOn) {
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()}) {
        ASSERT_TRUE(Engine::Time::SetTimeScale(0.5f));
        EXPECT_FALSE(Engine::Time::SetTimeScale(bad)) << bad;
        EXPECT_EQ(Engine::Time::TimeScale(), 0.5f) << bad;
    }
    const double before = Engine::Time::NowPrecise();
    RunFrames(2, 0.25);
    EXPECT_DOUBLE_EQ(Engine::Time::NowPrecise() - before, 0.25);
}

TEST_F(TimeScaleTest, ANaNFrameTimeCountsAsNoTime) {
    RunFrames(1, 0.25);
    RunFrames(1, std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(Engine::Time::NowPrecise(), 0.25);
    EXPECT_DOUBLE_EQ(Engine::Time::UnscaledNowPrecise(), 0.25);
    RunFrames(1, 0.25);
    EXPECT_DOUBLE_EQ(Engine::Time::NowPrecise(), 0.5);
}

} // namespace
