/*
 * Starts routines that wait for a tween, by co_await on the handle or through WaitForCompletion,
 * and records the frame in which each goes on. Routines run before tweens within a frame, so a
 * wait ends one frame after the tween does.
 */
#include "engine/tween/TweenAwait.h"

#include "engine/time/Time.h"
#include "tests/engine/tween/TweenTestSupport.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

using Fendra::Testing::TweenGaugeValue;

class TweenAwaitTest : public Fendra::Testing::TweenFixture {
protected:
    // The handle is taken by value, so it is kept in the coroutine's own frame and stays valid
    // while the routine is suspended.
    Engine::Routine AwaitOperator(Engine::Tween tween) {
        co_await tween;
        steps.push_back("awaited at frame " + std::to_string(Engine::Time::FrameCount()));
    }

    Engine::Routine AwaitCompletion(Engine::Tween tween) {
        co_await Engine::WaitForCompletion(tween);
        steps.push_back("completion at frame " + std::to_string(Engine::Time::FrameCount()));
    }

    std::vector<std::string> steps;
};

// The half second takes two frames, so the first tween ends in frame start + 2. The other is
// killed between frames, and both routines go on in start + 3.
TEST_F(TweenAwaitTest, ARoutineGoesOnTheFrameAfterTheTweenCompletesOrIsKilled) {
    const auto start = Engine::Time::FrameCount();
    gauge->StartRoutine(AwaitOperator(TweenGaugeValue(*gauge, 1.0f, 0.5f)));
    const Engine::Tween killed = TweenGaugeValue(*gauge, 1.0f, 10.0f);
    gauge->StartRoutine(AwaitCompletion(killed));
    Advance(0.5);
    EXPECT_TRUE(steps.empty()) << "the tween ended in this frame, after the routines ran";
    killed.Kill();
    Advance(0.25);
    EXPECT_THAT(steps, ElementsAre("awaited at frame " + std::to_string(start + 3),
                                   "completion at frame " + std::to_string(start + 3)));
}

// No frame runs here, so the entry shows that StartRoutine carried the routine straight through to
// its end.
TEST_F(TweenAwaitTest, AwaitingATweenAlreadyOverDoesNotWait) {
    gauge->StartRoutine(AwaitOperator(Engine::Tween()));
    EXPECT_THAT(steps, ElementsAre("awaited at frame " + std::to_string(Engine::Time::FrameCount())));
}

TEST_F(TweenAwaitTest, ASequenceIsAwaitedAsAWhole) {
    const Engine::Sequence sequence =
        runtime.Tweens().CreateSequence(*gauge).Append(TweenGaugeValue(*gauge, 1.0f, 0.25f));
    // The interval stretches the sequence to 0.5 s. Waiting for the tween alone would end a frame
    // after 0.25 s and fill steps too early.
    sequence.AppendInterval(0.25f);
    gauge->StartRoutine(AwaitOperator(sequence));
    Advance(0.5);
    EXPECT_TRUE(steps.empty());
    Advance(0.25);
    EXPECT_EQ(steps.size(), 1u);
}

} // namespace
