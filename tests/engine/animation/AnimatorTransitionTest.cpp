/*
 * Checks which transition an animator takes and in which frame it takes it. A test builds the
 * animator from one of three inline controllers, sets parameters or calls Play, runs
 * quarter-second frames and compares the names and times of the states. The first frame after
 * AddAnimator or Play already moves the state on by 0.25 s, while a state entered through a
 * transition stands at 0 at the end of that frame; the frame counts in the tests rest on this.
 * Parameters are set before the Advance that should see them.
 */
#include "tests/engine/animation/AnimatorTestSupport.h"

#include <gmock/gmock.h>
#include <ostream>
#include <utility>

namespace {

using Fendra::Testing::AnimatorFixture;

// Every state is a one-second loop; what leaves Idle is decided by the parameters alone.
constexpr const char* Choices = R"({
    "parameters": [{"name": "Guard", "type": "bool"}, {"name": "Grounded", "type": "bool", "default": true},
                   {"name": "Speed", "type": "float"}, {"name": "Punch", "type": "trigger"}],
    "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}},
               {"name": "Block", "clip": {"length": 1, "loop": true}},
               {"name": "Run", "clip": {"length": 1, "loop": true}},
               {"name": "Back", "clip": {"length": 1, "loop": true}},
               {"name": "Fall", "clip": {"length": 1, "loop": true}},
               {"name": "Punch", "clip": {"length": 1, "loop": true}}],
    "transitions": [
        {"from": "Any State", "to": "Fall", "conditions": [{"parameter": "Grounded", "mode": "false"}]},
        {"from": "Idle", "to": "Block", "conditions": [{"parameter": "Guard", "mode": "true"}]},
        {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.5}]},
        {"from": "Idle", "to": "Back", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": -0.5}]},
        {"from": "Idle", "to": "Punch", "conditions": [{"parameter": "Punch"}]},
        {"from": "Punch", "to": "Idle", "conditions": [{"parameter": "Guard", "mode": "false"},
                                                        {"parameter": "Speed", "mode": "greater", "threshold": 2}]}
    ]
})";

// One row of the table: the parameters to set, in this order, and the state expected one frame
// later. Each value is a float whatever the parameter's type, so that one list can hold all three
// kinds.
struct Choice {
    const char* what;
    std::vector<std::pair<std::string, float>> parameters;
    std::string expected;
};

// Names the row in test listings, instead of its bytes.
void PrintTo(const Choice& row, std::ostream* out) { *out << row.what; }

class AnimatorTransitionChoiceTest : public AnimatorFixture, public ::testing::WithParamInterface<Choice> {};

// Runs one frame with the defaults, so the animator is settled in Idle before the row's parameters
// change, then gives the transitions a single frame to act.
TEST_P(AnimatorTransitionChoiceTest, LeavesIdleForTheFirstTransitionThatCanGo) {
    Engine::Animator& fighter = AddAnimator(Choices);
    Advance(FrameStep);
    for (const auto& [name, value] : GetParam().parameters) {
        // The type declared in the controller picks the setter. The index found is used unchecked,
        // so a row may name only parameters that Choices declares.
        switch (controller
                    ->Parameters()[static_cast<std::size_t>(
                        controller->FindParameter(Engine::AnimatorHash(name)))]
                    .type) {
        case Engine::AnimatorParameterType::Float:
            fighter.SetFloat(name, value);
            break;
        case Engine::AnimatorParameterType::Bool:
            // Grounded starts out true, so a row has to set it to 0 to let the Any State
            // transition go.
            fighter.SetBool(name, value != 0.0f);
            break;
        case Engine::AnimatorParameterType::Trigger:
            // The row's value is ignored here: naming a trigger is what sets it.
            fighter.SetTrigger(name);
            break;
        }
    }
    Advance(FrameStep);
    EXPECT_EQ(CurrentState(), GetParam().expected);
    EXPECT_FALSE(fighter.IsInTransition(0)) << "a duration of 0 switches at once";
    EXPECT_TRUE(log.Lines().empty());
}

// The thresholds are tested on both sides: 0.6 passes "greater than 0.5" and 0.5 itself does not.
// In "earlier in the file wins" Speed is set before Guard, yet Block is expected, because the
// order of the transitions in the controller decides and not the order of the calls.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimatorTransitionChoiceTest,
    ::testing::Values(Choice{"nothing set", {}, "Idle"}, Choice{"bool true", {{"Guard", 1}}, "Block"},
                      Choice{"bool false", {{"Grounded", 0}}, "Fall"},
                      Choice{"float greater", {{"Speed", 0.6f}}, "Run"},
                      Choice{"greater is strict", {{"Speed", 0.5f}}, "Idle"},
                      Choice{"float less", {{"Speed", -0.6f}}, "Back"},
                      Choice{"less is strict", {{"Speed", -0.5f}}, "Idle"},
                      Choice{"trigger", {{"Punch", 1}}, "Punch"},
                      Choice{"earlier in the file wins", {{"Speed", 0.6f}, {"Guard", 1}}, "Block"},
                      Choice{"any state goes first", {{"Guard", 1}, {"Grounded", 0}}, "Fall"}),
    [](const ::testing::TestParamInfo<Choice>& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so "bool true"
        // becomes "bool_true". Nothing but spaces is replaced, so a label may hold no other
        // punctuation, and two rows may not share one.
        std::string name = info.param.what;
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

class AnimatorTransitionTest : public AnimatorFixture {};

// Speed at 3 meets the second condition throughout, so Guard alone decides. After the switch Speed
// would also let Idle go on to Run, so finding Idle shows that one instant switch does not lead
// into another within the same frame.
TEST_F(AnimatorTransitionTest, EveryConditionOfATransitionMustHold) {
    Engine::Animator& fighter = AddAnimator(Choices);
    fighter.Play("Punch");
    fighter.SetFloat("Speed", 3.0f);
    fighter.SetBool("Guard", true);
    Advance(2 * FrameStep);
    EXPECT_EQ(CurrentState(), "Punch") << "Guard is set, so the second condition alone is not enough";
    fighter.SetBool("Guard", false);
    Advance(FrameStep);
    EXPECT_EQ(CurrentState(), "Idle");
}

// Going back to Idle puts the animator before the same transition again. A trigger still set would
// send it straight to Punch, so staying in Idle proves that the first switch cleared it.
TEST_F(AnimatorTransitionTest, ATriggerIsUsedUpByTheTransitionItLets) {
    Engine::Animator& fighter = AddAnimator(Choices);
    fighter.SetTrigger("Punch");
    Advance(FrameStep);
    EXPECT_EQ(CurrentState(), "Punch");
    fighter.Play("Idle");
    Advance(FrameStep);
    EXPECT_EQ(CurrentState(), "Idle") << "the trigger went with the first punch";

    // A trigger taken back before a frame has run must leave no trace.
    fighter.SetTrigger("Punch");
    fighter.ResetTrigger("Punch");
    Advance(FrameStep);
    EXPECT_EQ(CurrentState(), "Idle");
}

// Grounded stays false, so the Any State condition holds in every frame. Were Fall entered anew
// each time, its time would stay at 0; instead it gains 4 * 0.25 = 1.0, which also shows that a
// loop's time is not wrapped back at its end.
TEST_F(AnimatorTransitionTest, AnyStateNeverRestartsTheStateItLedTo) {
    Engine::Animator& fighter = AddAnimator(Choices);
    fighter.SetBool("Grounded", false);
    Advance(5 * FrameStep);
    EXPECT_EQ(CurrentState(), "Fall");
    EXPECT_FLOAT_EQ(CurrentTime(), 1.0f) << "entered in the first frame, then four more";
}

// Every clip lasts one second, so an exit time, which counts in lengths of the state, equals
// seconds here. Punch and Recover are one-shots, Idle and Taunt loop.
constexpr const char* ExitTimes = R"({
    "parameters": [{"name": "Go", "type": "bool"}],
    "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}},
               {"name": "Punch", "clip": {"length": 1}},
               {"name": "Recover", "clip": {"length": 1}},
               {"name": "Taunt", "clip": {"length": 1, "loop": true}}],
    "transitions": [
        {"from": "Idle", "to": "Taunt", "hasExitTime": true, "exitTime": 0.5,
         "conditions": [{"parameter": "Go", "mode": "true"}]},
        {"from": "Punch", "to": "Recover", "hasExitTime": true, "exitTime": 0.75},
        {"from": "Recover", "to": "Idle", "hasExitTime": true, "conditions": [{"parameter": "Go", "mode": "true"}]},
        {"from": "Taunt", "to": "Idle", "hasExitTime": true, "exitTime": 2}
    ]
})";

// Punch stands at 0.5 after two frames and reaches 0.75 in the third, which is the frame that
// leaves it. The transition has no conditions, so the time is all it waits for.
TEST_F(AnimatorTransitionTest, AnExitTimeAloneLeavesInTheFrameThatReachesIt) {
    AddAnimator(ExitTimes);
    animator->Play("Punch");
    Advance(2 * FrameStep);
    EXPECT_EQ(CurrentState(), "Punch");
    Advance(FrameStep);
    EXPECT_EQ(CurrentState(), "Recover");
}

TEST_F(AnimatorTransitionTest, AnExitTimeOnALoopIsReachedOnceEachLoop) {
    Engine::Animator& fighter = AddAnimator(ExitTimes);
    Advance(3 * FrameStep);
    fighter.SetBool("Go", true);
    Advance(2 * FrameStep);
    EXPECT_EQ(CurrentState(), "Idle") << "0.5 went by while Go was false; it comes again at 1.5";
    Advance(FrameStep);
    EXPECT_EQ(CurrentState(), "Taunt");
    EXPECT_FLOAT_EQ(CurrentTime(), 0.0f);
}

// Recover passes its exit time while Go is false, and may still leave as soon as Go is set. An
// exit time below 1 on a loop behaves otherwise and has to come round again.
TEST_F(AnimatorTransitionTest, AnExitTimeOnceReachedStaysReachedOnAOneShotAndPastOneOnALoop) {
    Engine::Animator& fighter = AddAnimator(ExitTimes);
    fighter.Play("Recover");
    Advance(8 * FrameStep);
    EXPECT_EQ(CurrentState(), "Recover");
    EXPECT_FLOAT_EQ(CurrentTime(), 2.0f) << "a one-shot's time goes on past its end";
    fighter.SetBool("Go", true);
    Advance(FrameStep);
    EXPECT_EQ(CurrentState(), "Idle");

    // Go is still true, but the way out of Taunt has no conditions. Seven frames give 1.75 and the
    // eighth gives 2.0.
    fighter.Play("Taunt");
    Advance(7 * FrameStep);
    EXPECT_EQ(CurrentState(), "Taunt");
    Advance(FrameStep);
    EXPECT_EQ(CurrentState(), "Idle") << "an exit time of 2 is two loops in";
}

// Idle is two seconds long, unlike the others, so that a duration counted in lengths of the state
// left can be told from one counted in seconds.
constexpr const char* Blend = R"({
    "parameters": [{"name": "Go", "type": "bool"}, {"name": "Back", "type": "bool"}],
    "states": [{"name": "Idle", "clip": {"length": 2, "loop": true}},
               {"name": "Walk", "clip": {"length": 1, "loop": true}},
               {"name": "Run", "clip": {"length": 1, "loop": true}}],
    "transitions": [
        {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Go", "mode": "true"}], "duration": 0.5},
        {"from": "Walk", "to": "Run", "conditions": [{"parameter": "Go", "mode": "true"}]},
        {"from": "Any State", "to": "Idle", "conditions": [{"parameter": "Back", "mode": "true"}]}
    ]
})";

// The first frame starts the blend, with Idle moved on to 0.125 and Walk at 0. Three frames later
// Idle is at 4 * 0.25 / 2 = 0.5 and Walk at 3 * 0.25 = 0.75, one frame short of the full second.
// Back is set meanwhile and has to wait.
TEST_F(AnimatorTransitionTest, ABlendRunsItsDurationOfTheLeftStatesLengthWithoutBeingInterrupted) {
    Engine::Animator& fighter = AddAnimator(Blend);
    fighter.SetBool("Go", true);
    Advance(FrameStep);
    ASSERT_TRUE(fighter.IsInTransition(0));
    EXPECT_EQ(CurrentState(), "Idle");
    EXPECT_EQ(NextState(), "Walk");
    fighter.SetBool("Back", true);
    Advance(3 * FrameStep);
    EXPECT_TRUE(fighter.IsInTransition(0)) << "0.5 of a 2 s state is 1 s; no transition breaks in";
    EXPECT_FLOAT_EQ(CurrentTime(), 0.5f) << "both states advance while they blend";
    EXPECT_FLOAT_EQ(fighter.GetNextAnimatorStateInfo(0).normalizedTime, 0.75f);
    // Now Walk takes over, and both Go and Back would let it leave. The Any State transition wins
    // although it comes last in the controller.
    Advance(FrameStep);
    EXPECT_FALSE(fighter.IsInTransition(0));
    EXPECT_EQ(CurrentState(), "Idle") << "once over, the transitions are checked again";
    EXPECT_EQ(fighter.GetNextAnimatorStateInfo(0).nameHash, 0u);
}

// The same five frames without Back: the blend ends in the fifth, and Walk to Run goes in that
// very frame, so Walk is not seen as the current state between frames.
TEST_F(AnimatorTransitionTest, TheStateABlendLedToCanLeaveInTheFrameTheBlendEnds) {
    Engine::Animator& fighter = AddAnimator(Blend);
    fighter.SetBool("Go", true);
    Advance(5 * FrameStep);
    EXPECT_EQ(CurrentState(), "Run");
}

} // namespace
