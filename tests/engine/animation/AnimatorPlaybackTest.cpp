/*
 * Covers how state time advances, how states are changed by Play and CrossFade, and how parameters
 * are read and written. State time is counted in clip lengths and is not wrapped, so most expected
 * values are seconds times speed divided by the clip's length. Advance moves in steps of
 * FrameStep, a quarter of a second. Further tests feed in negative, infinite and NaN values,
 * unknown names and a missing controller, and count the warnings in the log.
 */
#include "engine/time/Time.h"
#include "tests/engine/animation/AnimatorTestSupport.h"

#include <cmath>
#include <gmock/gmock.h>
#include <limits>
#include <ostream>

namespace {

using Engine::Animator;
using Fendra::Testing::AnimatorFixture;

// Walk comes first but the entry is Idle, so a start in Idle shows that the named entry wins over
// the order. Rated runs at 0.5 times Rate, which at the default of 2 is normal speed.
constexpr const char* States = R"({
    "parameters": [{"name": "Rate", "type": "float", "default": 2}, {"name": "Guard", "type": "bool"},
                   {"name": "Aim", "type": "float", "default": 0.5}],
    "entry": "Idle",
    "states": [{"name": "Walk", "clip": {"length": 0.5, "loop": true}},
               {"name": "Idle", "clip": {"length": 1, "loop": true}},
               {"name": "Punch", "clip": {"length": 0.5}},
               {"name": "Slow", "speed": 0.5, "clip": {"length": 1, "loop": true}},
               {"name": "Rated", "speed": 0.5, "speedParameter": "Rate", "clip": {"length": 1, "loop": true}}]
})";

class AnimatorPlaybackTest : public AnimatorFixture {
protected:
    size_t Warnings() const { return log.Count(Engine::LogLevel::Warning); }
};

TEST_F(AnimatorPlaybackTest, StartsInTheEntryStateAndItsTimeGrowsPastOneForLoopsAndOneShots) {
    Animator& fighter = AddAnimator(States);
    EXPECT_EQ(CurrentState(), "Idle") << "before its first update";
    Advance(1.5);
    const Engine::AnimatorStateInfo idle = fighter.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(idle.IsName("Idle"));
    EXPECT_FALSE(idle.IsName("Walk"));
    EXPECT_FLOAT_EQ(idle.normalizedTime, 1.5f);
    EXPECT_TRUE(idle.loop);
    EXPECT_EQ(idle.length, 1.0f);

    fighter.Play("Punch");
    EXPECT_EQ(CurrentState(), "Punch") << "Play switches at once";
    EXPECT_EQ(CurrentTime(), 0.0f);
    Advance(1.0);
    EXPECT_FLOAT_EQ(CurrentTime(), 2.0f) << "a 0.5 s one-shot, a second in";
    EXPECT_FALSE(fighter.GetCurrentAnimatorStateInfo(0).loop);
}

// The start time is in clip lengths: Walk begins at 0.5, and a 0.25 s step over its 0.5 s clip
// adds another 0.5. Playing the state that is already current starts it again.
TEST_F(AnimatorPlaybackTest, PlayStartsWhereItIsToldByNameOrByHash) {
    Animator& fighter = AddAnimator(States);
    fighter.Play(Animator::StringToHash("Walk"), 0.5f);
    EXPECT_EQ(CurrentState(), "Walk");
    EXPECT_EQ(CurrentTime(), 0.5f);
    Advance(FrameStep);
    EXPECT_FLOAT_EQ(CurrentTime(), 1.0f);
    fighter.Play("Walk", -3.0f);
    EXPECT_EQ(CurrentTime(), 0.0f) << "a negative time counts as the start";
    fighter.Play("Walk", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(CurrentTime(), 0.0f);
}

TEST_F(AnimatorPlaybackTest, StringToHashIsFixedAndWorksAtCompileTime) {
    // These run in the compiler, so the build fails if the function stops being constexpr or its
    // results change.
    static_assert(Animator::StringToHash("") == 2166136261u);
    static_assert(Animator::StringToHash("a") == 0xe40c292cu);
    EXPECT_NE(Animator::StringToHash("Punch Right"), Animator::StringToHash("Punch Left"));
    EXPECT_EQ(Animator::StringToHash("Idle"), Engine::AnimatorHash(std::string("Idle")));
}

TEST_F(AnimatorPlaybackTest, CrossFadeBlendsForItsShareOfTheCurrentStateThenLeavesTheNewOne) {
    Animator& fighter = AddAnimator(States);
    Advance(FrameStep);
    // The duration is a share of the state being left: 0.5 of Idle's 1 s is two frames. Measured
    // on Walk's 0.5 s clip it would be over after one, which the check after the next step rules
    // out.
    fighter.CrossFade("Walk", 0.5f);
    EXPECT_TRUE(fighter.IsInTransition(0));
    EXPECT_EQ(CurrentState(), "Idle");
    EXPECT_EQ(NextState(), "Walk");
    Advance(FrameStep);
    EXPECT_TRUE(fighter.IsInTransition(0)) << "half of Idle's 1 s is 0.5 s";
    EXPECT_FLOAT_EQ(fighter.GetNextAnimatorStateInfo(0).normalizedTime, 0.5f);
    Advance(FrameStep);
    EXPECT_FALSE(fighter.IsInTransition(0));
    EXPECT_EQ(CurrentState(), "Walk");
    EXPECT_FLOAT_EQ(CurrentTime(), 1.0f);

    fighter.CrossFade(Animator::StringToHash("Idle"), 0.0f);
    EXPECT_FALSE(fighter.IsInTransition(0)) << "no duration, no blend";
    EXPECT_EQ(CurrentState(), "Idle");
}

TEST_F(AnimatorPlaybackTest, CrossFadeDuringABlendFirstEndsItThenBlendsOnFromWhereItLed) {
    Animator& fighter = AddAnimator(States);
    Advance(FrameStep);
    fighter.CrossFade("Walk", 1.0f);
    Advance(FrameStep);
    // The first blend has 0.75 s left, but this call makes Walk current at once. The new blend is
    // then measured on Walk, 1 times 0.5 s, so two frames finish it.
    fighter.CrossFade("Punch", 1.0f);
    EXPECT_EQ(CurrentState(), "Walk");
    EXPECT_EQ(NextState(), "Punch");
    EXPECT_FLOAT_EQ(CurrentTime(), 0.5f) << "Walk keeps the time it had";
    Advance(2 * FrameStep);
    EXPECT_EQ(CurrentState(), "Punch") << "1 of Walk's 0.5 s";

    fighter.CrossFade("Idle", 1.0f);
    fighter.Play("Walk");
    EXPECT_FALSE(fighter.IsInTransition(0)) << "Play cuts a blend short";
    EXPECT_EQ(CurrentState(), "Walk");
}

// One row of the speed table. `rate` is written to the Rate parameter in each case, but only the
// state Rated reads it.
struct Pace {
    const char* what;
    std::string state;
    float animatorSpeed;
    float rate;
    float expectedTime; // after one second
};

// Names the row in test listings, instead of its bytes.
void PrintTo(const Pace& row, std::ostream* out) { *out << row.what; }

class AnimatorPaceTest : public AnimatorFixture, public ::testing::WithParamInterface<Pace> {};

// The expected time after one second is animator speed times state speed times Rate, where the
// state uses it, divided by clip length. BothSpeeds gives 2 × 0.5 × 3 / 1 = 3, and ShorterClip 1 /
// 0.5 = 2. A negative animator speed or Rate counts as zero, and so does a NaN Rate.
TEST_P(AnimatorPaceTest, StateTimeScalesWithEverySpeed) {
    Animator& fighter = AddAnimator(States);
    fighter.Play(GetParam().state);
    fighter.SetSpeed(GetParam().animatorSpeed);
    fighter.SetFloat("Rate", GetParam().rate);
    Advance(1.0);
    EXPECT_FLOAT_EQ(CurrentTime(), GetParam().expectedTime);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnimatorPaceTest,
    ::testing::Values(
        Pace{"Plain", "Idle", 1.0f, 2.0f, 1.0f}, Pace{"ShorterClip", "Walk", 1.0f, 2.0f, 2.0f},
        Pace{"AnimatorSpeed", "Idle", 2.0f, 2.0f, 2.0f}, Pace{"Paused", "Idle", 0.0f, 2.0f, 0.0f},
        Pace{"NegativeSpeedIsZero", "Idle", -1.0f, 2.0f, 0.0f}, Pace{"StateSpeed", "Slow", 1.0f, 2.0f, 0.5f},
        Pace{"SpeedParameter", "Rated", 1.0f, 3.0f, 1.5f}, Pace{"BothSpeeds", "Rated", 2.0f, 3.0f, 3.0f},
        Pace{"NegativeParameterHolds", "Rated", 1.0f, -1.0f, 0.0f},
        Pace{"NaNParameterHolds", "Rated", 1.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f}),
    [](const ::testing::TestParamInfo<Pace>& info) { return std::string(info.param.what); });

TEST_F(AnimatorPlaybackTest, AHugeSpeedCannotRunAwayInOneFrame) {
    Animator& fighter = AddAnimator(States);
    fighter.Play("Rated");
    // An infinite rate would make the state time infinite if it were used as it is. The time must
    // stay finite and still pass 1, where the default rate would reach only 0.25 in this frame.
    fighter.SetFloat("Rate", std::numeric_limits<float>::infinity());
    Advance(FrameStep);
    EXPECT_TRUE(std::isfinite(CurrentTime()));
    EXPECT_GT(CurrentTime(), 1.0f);
}

TEST_F(AnimatorPlaybackTest, ASpeedThatIsNotANumberIsIgnored) {
    Animator& fighter = AddAnimator(States);
    fighter.SetSpeed(2.0f);
    // The setter keeps the last good speed, unlike a NaN in the speed parameter, which stops the
    // state.
    fighter.SetSpeed(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(fighter.Speed(), 2.0f);
}

TEST_F(AnimatorPlaybackTest, UnscaledTimeKeepsPlayingWhileTheGameIsPaused) {
    Animator& fighter = AddAnimator(States);
    // Both animators sit on the same object with the same controller, so only the update mode can
    // explain the different times.
    Animator& menu = object->AddComponent<Animator>(controller.get());
    menu.SetUpdateMode(Animator::UpdateMode::UnscaledTime);
    Engine::Time::SetTimeScale(0.0f);
    Advance(1.0);
    EXPECT_EQ(fighter.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(menu.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

TEST_F(AnimatorPlaybackTest, ADisabledAnimatorHoldsWhereItIs) {
    Animator& fighter = AddAnimator(States);
    Advance(FrameStep);
    fighter.SetEnabled(false);
    // The second spent disabled is not made up later: after one more step the time is 0.5 and not
    // 1.5.
    Advance(1.0);
    EXPECT_FLOAT_EQ(CurrentTime(), 0.25f);
    fighter.SetEnabled(true);
    Advance(FrameStep);
    EXPECT_FLOAT_EQ(CurrentTime(), 0.5f);
}

TEST_F(AnimatorPlaybackTest, ParametersStartAtTheirDefaultsAndAnswerByNameOrHash) {
    Animator& fighter = AddAnimator(States);
    EXPECT_EQ(fighter.GetFloat("Rate"), 2.0f);
    EXPECT_FALSE(fighter.GetBool("Guard"));
    fighter.SetBool(Animator::StringToHash("Guard"), true);
    fighter.SetFloat("Aim", -4.0f);
    EXPECT_TRUE(fighter.GetBool("Guard"));
    EXPECT_EQ(fighter.GetFloat(Animator::StringToHash("Aim")), -4.0f);
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(AnimatorPlaybackTest, UnknownNamesAndWrongTypesWarnOncePerNameAndChangeNothing) {
    Animator& fighter = AddAnimator(States);
    Advance(FrameStep);
    // Three rounds must not add to the warnings. Play and CrossFade share the one for Kick, and
    // setting and reading Jump share another. Guard used as a float and the unknown hash make
    // four.
    for (int i = 0; i < 3; ++i) {
        fighter.Play("Kick");
        fighter.CrossFade("Kick", 0.5f);
        fighter.SetFloat("Jump", 1.0f);
        EXPECT_EQ(fighter.GetFloat("Jump"), 0.0f);
        fighter.SetFloat("Guard", 1.0f);
        fighter.SetBool(Animator::StringToHash("Fly"), true);
    }
    EXPECT_EQ(CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(CurrentTime(), 0.25f);
    EXPECT_FALSE(fighter.GetBool("Guard"));
    EXPECT_EQ(Warnings(), 4u) << "Kick, Jump, Guard as a float and the unknown hash";
    EXPECT_TRUE(log.Contains("Animator on \"fighter\": no state \"Kick\" in the controller \"Test\""));
    EXPECT_TRUE(log.Contains("Animator on \"fighter\": the parameter \"Guard\" is a bool, not a float"));
    // A parameter asked for by hash alone has no name to show, so the message gives the number.
    EXPECT_TRUE(log.Contains("Animator on \"fighter\": no parameter with hash " +
                             std::to_string(Animator::StringToHash("Fly")) + " in the controller \"Test\""));
}

TEST_F(AnimatorPlaybackTest, OnlyLayerZeroExists) {
    Animator& fighter = AddAnimator(States);
    // Asking for another layer gives an empty info with a zero hash. The two calls on layer 1
    // share a single warning.
    EXPECT_EQ(fighter.GetCurrentAnimatorStateInfo(1).nameHash, 0u);
    EXPECT_FALSE(fighter.IsInTransition(1));
    EXPECT_EQ(Warnings(), 1u);
}

TEST_F(AnimatorPlaybackTest, ADampedFloatGlidesToItsTargetAlikeAtAnyFrameRate) {
    Animator& fighter = AddAnimator(States);
    fighter.SetFloat("Aim", 0.0f);
    fighter.SetFloat("Rate", 0.0f);
    for (int frame = 0; frame < 10; ++frame) fighter.SetFloat("Aim", 1.0f, 0.1f, 0.01f);
    for (int frame = 0; frame < 5; ++frame) fighter.SetFloat("Rate", 1.0f, 0.1f, 0.02f);
    EXPECT_NEAR(fighter.GetFloat("Aim"), 1.0f - std::exp(-1.0f), 1e-5f) << "one time constant: 63%";
    EXPECT_NEAR(fighter.GetFloat("Aim"), fighter.GetFloat("Rate"), 1e-5f);

    float previous = fighter.GetFloat("Aim");
    // A hundred more steps bring the total to eleven damping times, leaving a gap of about
    // 0.00002, well inside the tolerance below.
    for (int frame = 0; frame < 100; ++frame) {
        fighter.SetFloat("Aim", 1.0f, 0.1f, 0.01f);
        EXPECT_GE(fighter.GetFloat("Aim"), previous) << "never turns back";
        EXPECT_LE(fighter.GetFloat("Aim"), 1.0f) << "never overshoots";
        previous = fighter.GetFloat("Aim");
    }
    EXPECT_NEAR(fighter.GetFloat("Aim"), 1.0f, 1e-4f);

    fighter.SetFloat("Aim", -2.0f, 0.0f, 0.01f);
    EXPECT_EQ(fighter.GetFloat("Aim"), -2.0f) << "no damping sets the value";
    fighter.SetFloat("Aim", 5.0f, 0.1f, 0.0f);
    EXPECT_EQ(fighter.GetFloat("Aim"), -2.0f) << "no time, no change";
}

TEST_F(AnimatorPlaybackTest, AnotherControllerStartsOverAtItsEntryWithItsDefaults) {
    Animator& fighter = AddAnimator(States);
    fighter.Play("Walk");
    fighter.SetFloat("Rate", 9.0f);
    Advance(FrameStep);
    // Rate has another default here, so reading 4 shows that neither the 9 set earlier nor the old
    // default of 2 was carried over. No entry is named, and play starts in the only state.
    const auto other = Fendra::Testing::MakeController(R"({
        "parameters": [{"name": "Rate", "type": "float", "default": 4}],
        "states": [{"name": "Sit", "clip": {"length": 1, "loop": true}}]})");
    fighter.SetController(other.get());
    EXPECT_TRUE(fighter.GetCurrentAnimatorStateInfo(0).IsName("Sit"));
    EXPECT_EQ(fighter.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_EQ(fighter.GetFloat("Rate"), 4.0f);
    // The Animator was given a plain pointer, so it lets go of the controller before `other` is
    // destroyed at the end of the test. The step after this runs an Animator with no controller.
    fighter.SetController(nullptr);
    EXPECT_EQ(fighter.GetCurrentAnimatorStateInfo(0).nameHash, 0u);
    Advance(FrameStep);
}

} // namespace
