/*
 * Checks the engine's static services for random numbers, time and opening addresses against the
 * fixture's runtime. Time is moved on by hand with RunFrames and Tick, so the expected clock
 * values can be worked out exactly. Opened addresses and log lines go to recorders that the test
 * reads afterwards.
 */
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using EngineServicesTest = Fendra::Testing::RuntimeFixture;

TEST_F(EngineServicesTest, TheSameSeedRepeatsTheSameNumbersWithinTheirRanges) {
    std::vector<float> first;
    Engine::Random::InitState(7);
    for (int i = 0; i < 50; ++i) first.push_back(Engine::Random::Range(-2.0f, 3.0f));
    Engine::Random::InitState(7);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Engine::Random::Range(-2.0f, 3.0f), first[static_cast<std::size_t>(i)]);
    // Float ranges may return either end, while the integer range below stops before its maximum.
    for (float value : first) {
        EXPECT_GE(value, -2.0f);
        EXPECT_LE(value, 3.0f);
    }
    for (int i = 0; i < 200; ++i) {
        const int value = Engine::Random::Range(0, 3);
        EXPECT_TRUE(value >= 0 && value < 3) << "integer ranges exclude their maximum";
    }
    // An empty integer range gives back its minimum.
    EXPECT_EQ(Engine::Random::Range(5, 5), 5);
}

TEST_F(EngineServicesTest, ScaledTimeFollowsTheScaleAndALongStallIsCapped) {
    RunFrames(60);
    EXPECT_NEAR(Engine::Time::NowPrecise(), 1.0, 1e-9);
    Engine::Time::SetTimeScale(0.5f);
    // The first 60 frames made one second. These 60 at half scale add 0.5 to scaled time, giving
    // 1.5, and a full second to unscaled time, giving 2.0.
    RunFrames(60);
    EXPECT_NEAR(Engine::Time::NowPrecise(), 1.5, 1e-9);
    EXPECT_NEAR(Engine::Time::UnscaledNowPrecise(), 2.0, 1e-9);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), static_cast<float>(Frame * 0.5));

    // A negative scale is held at 0, so time can stop but not run backwards.
    Engine::Time::SetTimeScale(-3.0f);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    Engine::Time::SetTimeScale(1.0f);
    // A single tick of five seconds counts as no more than maximumDeltaTime, even in unscaled
    // time.
    runtime.Tick(5.0);
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), runtime.Clock().maximumDeltaTime);
    // 60 and 60 frames and the one long tick.
    EXPECT_EQ(Engine::Time::FrameCount(), 121u);
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.02f);
}

TEST_F(EngineServicesTest, OnlyWebAddressesAreOpened) {
    Engine::RecordingUrlOpener opener;
    runtime.SetUrlOpener(&opener);
    Engine::CaptureLogSink log;
    EXPECT_TRUE(Engine::Application::OpenURL("https://fendra.example/privacy"));
    EXPECT_EQ(opener.LastUrl(), "https://fendra.example/privacy");
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "", "ftp://example.com"}) {
        EXPECT_FALSE(Engine::Application::OpenURL(refused)) << refused;
    }
    // The last address is still the accepted one, so the refused ones never reached the opener;
    // each left one warning instead.
    EXPECT_EQ(opener.LastUrl(), "https://fendra.example/privacy");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 4u);
}

} // namespace
