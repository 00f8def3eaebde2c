/*
 * Drives an Animator whose states carry timed events and checks which messages reach the object,
 * in what order and in which frame. Each test builds on one controller, added in SetUp, and reads
 * the list that the recorded messages are noted in. An update covers the stretch of state time
 * from where it began up to, but not including, where it ended, so an event exactly at the end
 * waits for the next update. The later tests change state, blend or destroy the object while
 * events are being sent.
 */
#include "tests/engine/animation/AnimatorTestSupport.h"

#include <gmock/gmock.h>

namespace {

using Engine::Animator;
using Fendra::Testing::AnimatorFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Idle lists its 0.6 event before its 0.3 one on purpose: the tests expect Step(1) before Step(2),
// so sending follows time and not the order in the file.
constexpr const char* Events = R"({
    "parameters": [{"name": "Go", "type": "bool"}],
    "states": [
        {"name": "Idle", "clip": {"length": 1, "loop": true},
         "events": [{"time": 0, "message": "Start"}, {"time": 0.6, "message": "Step", "int": 2},
                    {"time": 0.3, "message": "Step", "int": 1}, {"time": 1, "message": "End"}]},
        {"name": "Punch", "clip": {"length": 1},
         "events": [{"time": 0, "message": "Swing", "string": "right"}, {"time": 0.5, "message": "Hit", "float": 12.5},
                    {"time": 1, "message": "Done"}]},
        {"name": "Guard", "clip": {"length": 1}, "events": [{"time": 0, "message": "Raise"}]}
    ],
    "transitions": [{"from": "Idle", "to": "Guard", "conditions": [{"parameter": "Go", "mode": "true"}],
                     "duration": 1}]
})";

class AnimatorEventTest : public AnimatorFixture {
protected:
    void SetUp() override {
        AnimatorFixture::SetUp();
        AddAnimator(Events);
        RecordMessages({"Start", "Step", "End", "Swing", "Hit", "Done", "Raise"});
    }
};

TEST_F(AnimatorEventTest, EachEventIsSentOnceInTimeOrderWithItsArgument) {
    animator->Play("Punch");
    Advance(0.25);
    EXPECT_THAT(messages, ElementsAre("Swing(right)")) << "an event at 0 goes on entry";
    Advance(0.25);
    EXPECT_THAT(messages, ElementsAre("Swing(right)")) << "0.5 is reached, not yet passed";
    // This step covers 0.5 up to 1, so Hit goes out, while Done at exactly 1 has to wait for the
    // next step.
    Advance(0.5);
    EXPECT_THAT(messages, ElementsAre("Swing(right)", "Hit(12.5)"));
    Advance(1.0);
    EXPECT_THAT(messages, ElementsAre("Swing(right)", "Hit(12.5)", "Done"))
        << "a one-shot sends its events once";
}

// Speed 10 over 0.25 s is 2.5 loops. The first frame covers 0 to 2.5 and stops after the Step at
// 2.3; the second starts with the one at 2.6 and leaves out the End at 5.
TEST_F(AnimatorEventTest, ALoopSendsItsEventsEveryLoopEvenSeveralInOneFrame) {
    animator->SetSpeed(10.0f);
    Advance(0.25);
    EXPECT_THAT(messages, ElementsAre("Start", "Step(1)", "Step(2)", "End", "Start", "Step(1)", "Step(2)",
                                      "End", "Start", "Step(1)"))
        << "2.5 loops in one frame; an end and the next loop's start are both sent";
    messages.clear();
    Advance(0.25);
    EXPECT_THAT(messages, ElementsAre("Step(2)", "End", "Start", "Step(1)", "Step(2)", "End", "Start",
                                      "Step(1)", "Step(2)"))
        << "from 2.5 up to, not including, 5";
}

TEST_F(AnimatorEventTest, AStateLeftEarlySendsNoMore) {
    animator->Play("Punch");
    Advance(0.25);
    // Idle starts at 0.1, past its Start at 0, and runs to 1.1. The Start at the end of the list
    // is therefore the second loop's, sent at 1.0.
    animator->Play("Idle", 0.1f);
    Advance(1.0);
    EXPECT_THAT(messages, ElementsAre("Swing(right)", "Step(1)", "Step(2)", "End", "Start"));
}

TEST_F(AnimatorEventTest, DuringABlendOnlyTheIncomingStateSendsEvents) {
    Advance(0.25);
    animator->SetBool("Go", true);
    messages.clear();
    // Two frames pass. The first takes Idle from 0.25 to 0.5, sending the event at 0.3, and begins
    // the blend; the second sends Guard's Raise while Idle passes 0.6 in silence.
    Advance(0.5);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_THAT(messages, ElementsAre("Step(1)", "Raise"))
        << "Idle's 0.3 came before the blend began; its 0.6 went by while it was being left";
}

TEST_F(AnimatorEventTest, AHandlerThatSwitchesStateEndsTheOldStatesEventsForTheFrame) {
    Engine::Component& switcher = object->AddComponent<Engine::Component>();
    switcher.RegisterMessage("Step", [this](const std::any&) { animator->Play("Punch"); });
    animator->SetSpeed(4.0f);
    Advance(0.25);
    EXPECT_THAT(messages, ElementsAre("Start", "Step(1)")) << "the frame's 0.6 belonged to Idle";
    EXPECT_EQ(CurrentState(), "Punch");
    EXPECT_EQ(CurrentTime(), 0.0f) << "the new state starts in the next update";
    // At speed 4 this frame takes Punch from 0 to 1, so Done at exactly 1 is not sent yet.
    Advance(0.25);
    EXPECT_THAT(messages, ElementsAre("Start", "Step(1)", "Swing(right)", "Hit(12.5)"));
}

TEST_F(AnimatorEventTest, AHandlerThatDestroysTheObjectStopsTheRestSafely) {
    Engine::Component& destroyer = object->AddComponent<Engine::Component>();
    destroyer.RegisterMessage("Step", [this](const std::any&) { Engine::Destroy(*object); });
    animator->SetSpeed(10.0f);
    Advance(0.25);
    EXPECT_THAT(messages, ElementsAre("Start", "Step(1)"));
    EXPECT_TRUE(runtime.Scenes().ActiveScene()->RootObjects().empty());
    // The object is gone, so `object` and `animator` must not be used here; the step only shows
    // that a further frame runs without them.
    Advance(0.25);
}

TEST_F(AnimatorEventTest, AMessageNobodyListensForIsDroppedQuietly) {
    animator->Play("Punch");
    Engine::GameObject& other = runtime.Scenes().ActiveScene()->CreateGameObject("quiet");
    Animator& quiet = other.AddComponent<Animator>(controller.get());
    quiet.Play("Punch");
    // Going past 1 lets both animators send Done. The second object has no listener, which must
    // neither add to `messages` nor write to the log.
    Advance(1.25);
    EXPECT_THAT(messages, ElementsAre("Swing(right)", "Hit(12.5)", "Done")) << "only this object's own";
    EXPECT_THAT(log.Lines(), IsEmpty());
}

} // namespace
