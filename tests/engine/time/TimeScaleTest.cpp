// One bad time scale must not stop the game's clock for good, and a pause asked for by a frame's input
// stops that very frame.

#include "engine/input/InputEvent.h"
#include "engine/time/Time.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

class TimeScaleTest : public Fendra::Testing::RuntimeFixture {};

// Hands over the events queued since the last poll.
class QueuedInput final : public Engine::IInputSource {
public:
    void Poll(double, std::vector<Engine::InputEvent>& events) override {
        events.insert(events.end(), queued.begin(), queued.end());
        queued.clear();
    }
    std::vector<Engine::InputEvent> queued;
};

// Pauses on losing focus and resumes on regaining it, as the game does; notes the step each Update sees.
class PauseOnFocus final : public Engine::Component {
public:
    void OnApplicationFocus(bool hasFocus) override { Engine::Time::SetTimeScale(hasFocus ? 1.0f : 0.0f); }
    void Update() override { steps.push_back(Engine::Time::DeltaTime()); }
    std::vector<float> steps;
};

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

TEST_F(TimeScaleTest, ATimeScaleSetDuringInputScalesThatSameFrame) {
    QueuedInput input;
    runtime.SetInputSource(&input);
    PauseOnFocus* pauser = nullptr;
    LoadScene("Pause", [&](Engine::Scene& scene) {
        pauser = &scene.CreateGameObject("Pauser").AddComponent<PauseOnFocus>();
    });
    pauser->steps.clear();
    const double before = Engine::Time::NowPrecise();

    input.queued.push_back({Engine::InputEventType::FocusLost});
    RunFrames(1);
    EXPECT_EQ(pauser->steps.back(), 0.0f) << "the frame that paused ran on";
    EXPECT_EQ(Engine::Time::NowPrecise(), before);
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), static_cast<float>(Frame));

    input.queued.push_back({Engine::InputEventType::FocusGained});
    RunFrames(1);
    EXPECT_FLOAT_EQ(pauser->steps.back(), static_cast<float>(Frame)) << "the frame that resumed stood still";
    EXPECT_DOUBLE_EQ(Engine::Time::NowPrecise(), before + Frame);
    runtime.SetInputSource(nullptr);
}

} // namespace
