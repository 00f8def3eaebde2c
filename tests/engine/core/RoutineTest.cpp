/*
 * Runs coroutines on a component and records when they begin and resume. Waits writes one line
 * before its first suspension and another with the frame number after it, so the steps vector
 * shows both the order and the timing. The scene load in SetUp takes up frame 1, and the frame
 * numbers expected in the tests count on from there.
 */
#include "engine/time/Time.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <stdexcept>

using ::testing::ElementsAre;

namespace {

class RoutineTest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        LoadScene("Main", [this](Engine::Scene& scene) {
            owner = &scene.CreateGameObject("owner").AddComponent<Engine::Component>();
        });
    }

    // The label is taken by value because the coroutine outlives the call; a reference to a
    // temporary string would dangle after the first suspension.
    Engine::Routine Waits(Engine::detail::WaitAwaiter first, std::string label) {
        steps.push_back(label + " begins");
        co_await std::move(first);
        steps.push_back(label + " resumes at frame " + std::to_string(Engine::Time::FrameCount()));
    }

    Engine::Component* owner = nullptr;
    std::vector<std::string> steps;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndNextFrameResumesOnTheFollowingFrame) {
    const auto frame = Engine::Time::FrameCount();
    const auto handle = owner->StartRoutine(Waits(Engine::NextFrame(), "r"));
    EXPECT_THAT(steps, ElementsAre("r begins"));
    EXPECT_TRUE(runtime.Routines().IsRunning(handle));
    RunFrames(1);
    EXPECT_THAT(steps, ElementsAre("r begins", "r resumes at frame " + std::to_string(frame + 1)));
    EXPECT_FALSE(runtime.Routines().IsRunning(handle));
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
    owner->StartRoutine(Waits(Engine::WaitForSeconds(0.5f), "scaled"));
    owner->StartRoutine(Waits(Engine::WaitForSecondsRealtime(0.5f), "real"));
    // Both waits begin in frame 1, and 30 frames make up half a second. The real one ends at frame
    // 31. The scaled one gains nothing during the 60 stopped frames, up to frame 61, and ends 30
    // frames later, at 91.
    Engine::Time::SetTimeScale(0.0f);
    RunFrames(60);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_THAT(steps, ElementsAre("scaled begins", "real begins", "real resumes at frame 31"));
    RunFrames(30);
    EXPECT_EQ(steps.back(), "scaled resumes at frame 91");
}

TEST_F(RoutineTest, ConditionsAreFirstCheckedOnTheNextFrame) {
    // Already true at the start, yet the routine still suspends and goes on in frame 2. The
    // condition holds a reference to this local, which must therefore outlive the wait.
    bool ready = true;
    owner->StartRoutine(Waits(Engine::WaitUntil([&] { return ready; }), "until"));
    EXPECT_THAT(steps, ElementsAre("until begins"));
    RunFrames(1);
    EXPECT_THAT(steps, ElementsAre("until begins", "until resumes at frame 2"));
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesOnceItHasFinishedOrBeenStopped) {
    auto child = owner->StartRoutine(Waits(Engine::WaitForSeconds(100.0f), "child"));
    // Captures nothing and takes its data as parameters, since those are kept in the coroutine's
    // own frame while captures stay in the lambda object.
    auto parent = [](Engine::RoutineHandle awaited, std::vector<std::string>& out) -> Engine::Routine {
        co_await awaited;
        out.push_back("parent after child");
    };
    owner->StartRoutine(parent(child, steps));
    RunFrames(2);
    // Stopping ends the child without its "resumes" line, and the parent is released just as if
    // the child had finished.
    owner->StopRoutine(child);
    RunFrames(1);
    EXPECT_THAT(steps, ElementsAre("child begins", "parent after child"));
}

TEST_F(RoutineTest, RoutinesEndWithTheirObjectsActivityAndLifetimeAndMayStopThemselves) {
    auto endless = [](int& count) -> Engine::Routine {
        for (;;) {
            ++count;
            co_await Engine::NextFrame();
        }
    };
    int ticks = 0;
    owner->StartRoutine(endless(ticks));
    // StartRoutine has already counted once, and deactivation ends the routine, so three more
    // frames leave ticks at 1.
    owner->GetGameObject().SetActive(false);
    RunFrames(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(runtime.Routines().Count(), 0u);

    owner->GetGameObject().SetActive(true);
    owner->StartRoutine(endless(ticks));
    // The new routine counts to 2 at its start. Destruction waits for the end of the frame, so the
    // next frame still resumes it, to 3, and the frame after that finds it gone.
    Engine::Destroy(owner->GetGameObject());
    RunFrames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(runtime.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineStoppingAllRoutinesOfItsOwnerStopsItselfSafely) {
    auto selfStopping = [](Engine::Component& self, int& after) -> Engine::Routine {
        co_await Engine::NextFrame();
        // The coroutine is running while it is stopped, and a coroutine may only be destroyed when
        // suspended. It therefore goes on to the next co_await, raising after to 1, and never
        // reaches the second increment.
        self.StopAllRoutines();
        ++after;
        co_await Engine::NextFrame();
        ++after;
    };
    int after = 0;
    owner->StartRoutine(selfStopping(*owner, after));
    RunFrames(3);
    EXPECT_EQ(after, 1) << "runs on to its next suspension, then ends";
    EXPECT_EQ(runtime.Routines().Count(), 0u);
}

TEST_F(RoutineTest, AFailingRoutineReachesTheFrameThatResumedIt) {
    auto failing = []() -> Engine::Routine {
        co_await Engine::NextFrame();
        throw std::runtime_error("routine fault");
    };
    owner->StartRoutine(failing());
    // The exception leaves through Tick, and the failed routine must no longer be counted
    // afterwards.
    EXPECT_THROW(runtime.Tick(Frame), std::runtime_error);
    EXPECT_EQ(runtime.Routines().Count(), 0u);
}

} // namespace
