/*
 * Covers the life of a single tween: easing, delay, start and end values, loops, callbacks,
 * pausing, killing and completing. A tween is set up by chained calls on its handle, then time is
 * moved on and the gauge is compared with a value worked out by hand. The choices that combine,
 * where a tween starts from and how it loops, are tables of cases run through one parameterised
 * test each. Times are counted from the making of the tween, so a delay has to be added before
 * working out its progress.
 */
#include "engine/time/Time.h"
#include "tests/engine/tween/TweenTestSupport.h"

#include <gmock/gmock.h>
#include <ostream>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

using Engine::Ease;
using Engine::LoopType;
using Fendra::Testing::Gauge;
using Fendra::Testing::TweenGaugeValue;

class TweenTest : public Fendra::Testing::TweenFixture {};

// OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75 of the way from 2 to 10, which is 8. The end is
// compared exactly, because the last step has to write the end value itself and not a rounded
// blend.
TEST_F(TweenTest, WithoutAnEaseItUsesOutQuadAndLandsExactlyOnTheEnd) {
    gauge->SetValue(2.0f);
    const Engine::Tween tween = TweenGaugeValue(*gauge, 10.0f, 1.0f);
    Advance(0.5);
    EXPECT_FLOAT_EQ(gauge->Value(), 2.0f + 8.0f * 0.75f);
    EXPECT_TRUE(tween.IsActive());
    Advance(0.5);
    EXPECT_EQ(gauge->Value(), 10.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, FramesOfAnyLengthEndTheTweenOnTheFrameItsTimeIsUp) {
    // 1/60 s frames do not add up to exactly 0.5 s in floats; the tween must not run a frame late.
    TweenGaugeValue(*gauge, 1.0f, 0.5f);
    // After 29 frames about 0.483 s have passed, so the tween has to be short of its end; the 30th
    // has to finish it in spite of rounding.
    RunFrames(29);
    EXPECT_LT(gauge->Value(), 1.0f);
    RunFrames(1);
    EXPECT_EQ(gauge->Value(), 1.0f);
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayIsOver) {
    TweenGaugeValue(*gauge, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Advance(0.25);
    EXPECT_EQ(gauge->Value(), 0.0f);
    // Changed during the delay, this becomes the start. Half time then gives 6 + (10 - 6) / 2 = 8,
    // where a start read at creation would give 5.
    gauge->SetValue(6.0f);
    Advance(0.25 + 0.5);
    EXPECT_FLOAT_EQ(gauge->Value(), 8.0f);
}

TEST_F(TweenTest, RelativeEndsAreOffsetsFromTheStart) {
    gauge->SetValue(3.0f);
    // SetRelative turns the 4 into an offset, so the end is 3 + 4 = 7.
    TweenGaugeValue(*gauge, 4.0f, 1.0f).SetRelative();
    Advance(1.0);
    EXPECT_EQ(gauge->Value(), 7.0f);
}

// A case of the table below: how the From value is read, when it is applied, and the two gauge
// values that follow.
struct FromCase {
    const char* name;
    Engine::FromValue kind;
    Engine::ApplyFrom when;
    float duringDelay; // the gauge starts at 5, and is set to 4 once the delay has begun
    // The value at 0.75 s, when the delay of 0.5 s is over and half of the 1 s tween has run.
    float halfway;

    // GoogleTest finds this overload by argument lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const FromCase& from, std::ostream* out) { *out << from.name; }
};

class TweenFromTest : public Fendra::Testing::TweenFixture, public ::testing::WithParamInterface<FromCase> {};

TEST_P(TweenFromTest, TheStartIsAbsoluteOrRelativeAndAppliedAtOnceOrAtTheStart) {
    const FromCase& from = GetParam();
    gauge->SetValue(5.0f);
    TweenGaugeValue(*gauge, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .From(2.0f, from.kind, from.when);
    Advance(0.25);
    EXPECT_FLOAT_EQ(gauge->Value(), from.duringDelay);
    // Cases applied at once have fixed their start by now and ignore this change. The relative
    // case applied at the start builds on it.
    gauge->SetValue(4.0f);
    Advance(0.25 + 0.5);
    EXPECT_FLOAT_EQ(gauge->Value(), from.halfway);
}

// A relative 2 applied now gives 5 + 2 = 7, and half way to 10 is 8.5. Applied at the start it
// builds on the later 4, giving 6 and then 8. The absolute cases both run from 2 and pass 6, and
// differ just in what shows during the delay.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenFromTest,
    ::testing::Values(
        FromCase{"AbsoluteNow", Engine::FromValue::Absolute, Engine::ApplyFrom::Now, 2.0f, 6.0f},
        FromCase{"RelativeNow", Engine::FromValue::Relative, Engine::ApplyFrom::Now, 7.0f, 8.5f},
        FromCase{"AbsoluteOnStart", Engine::FromValue::Absolute, Engine::ApplyFrom::OnStart, 5.0f, 6.0f},
        FromCase{"RelativeOnStart", Engine::FromValue::Relative, Engine::ApplyFrom::OnStart, 5.0f, 8.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// A case of the loop table: the gauge a quarter into the second loop, and the value it is left
// with after the last.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    float atOneAndAQuarter;
    float atTheEnd;

    friend void PrintTo(const LoopCase& loop, std::ostream* out) { *out << loop.name; }
};

class TweenLoopTest : public Fendra::Testing::TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, EachLoopTypeCarriesOnAsItShouldAndEndsWhereItShould) {
    const LoopCase& loop = GetParam();
    int steps = 0;
    int completions = 0;
    const Engine::Tween tween = TweenGaugeValue(*gauge, 10.0f, 1.0f)
                                    .SetEase(Ease::Linear)
                                    .SetLoops(loop.loops, loop.type)
                                    .OnStepComplete([&] { ++steps; })
                                    .OnComplete([&] { ++completions; });
    Advance(1.25);
    EXPECT_FLOAT_EQ(gauge->Value(), loop.atOneAndAQuarter);
    // Runs exactly the time that is left, so the loop count of a case has to be above 1.25.
    Advance(loop.loops - 1.25);
    EXPECT_FLOAT_EQ(gauge->Value(), loop.atTheEnd);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(steps, loop.loops);
    EXPECT_EQ(completions, 1);
}

// A quarter into the second loop, Restart is at 2.5 again, Yoyo is on its way back at 7.5 and
// Incremental has added 2.5 to the first loop's 10. An even number of yoyo loops ends back at 0,
// and three incremental loops end at 30.
INSTANTIATE_TEST_SUITE_P(Table, TweenLoopTest,
                         ::testing::Values(LoopCase{"Restart", LoopType::Restart, 3, 2.5f, 10.0f},
                                           LoopCase{"YoyoOdd", LoopType::Yoyo, 3, 7.5f, 10.0f},
                                           LoopCase{"YoyoEven", LoopType::Yoyo, 2, 7.5f, 0.0f},
                                           LoopCase{"Incremental", LoopType::Incremental, 3, 12.5f, 30.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, OneLongFrameCrossesSeveralLoopEndsAndTellsEachOne) {
    int steps = 0;
    TweenGaugeValue(*gauge, 1.0f, 0.05f).SetEase(Ease::Linear).SetLoops(3).OnStepComplete([&] { ++steps; });
    // One frame of 0.25 s covers all three loops of 0.05 s, and each loop end still has to be
    // reported.
    RunFrames(1, 0.25);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(gauge->Value(), 1.0f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompletingStopsAtTheEndOfTheLoop) {
    bool completed = false;
    const Engine::Tween tween =
        TweenGaugeValue(*gauge, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] {
            completed = true;
        });
    // After 100 whole loops the tween is half way through the next, at 5. An endless tween has no
    // last loop, so Complete takes the end of the current one.
    Advance(100.5);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FLOAT_EQ(gauge->Value(), 5.0f);
    tween.Complete();
    EXPECT_EQ(gauge->Value(), 10.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CallbacksComeInOrderWithUpdatesOnEveryFrameThatSetsAValue) {
    std::vector<std::string> journal;
    TweenGaugeValue(*gauge, 1.0f, 0.5f)
        .SetDelay(0.25f)
        .SetLoops(2)
        .OnStart([&] { journal.push_back("start"); })
        .OnUpdate([&] { journal.push_back("update"); })
        .OnStepComplete([&] { journal.push_back("step"); })
        .OnComplete([&] { journal.push_back("complete"); });
    // With quarter-second frames, the delay ends at 0.25 s with a start and a first update.
    // Updates follow at 0.5 and 0.75 s, the latter closing loop one, then at 1 and 1.25 s, the
    // latter closing loop two and the tween. The time left over adds nothing.
    Advance(2.0);
    EXPECT_THAT(journal, ElementsAre("start", "update", "update", "update", "step", "update", "update",
                                     "step", "complete"));
}

TEST_F(TweenTest, KillLeavesTheValueAndCompletingJumpsToTheEndAndSaysSo) {
    int completions = 0;
    const Engine::Tween killed =
        TweenGaugeValue(*gauge, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Advance(0.5);
    killed.Kill();
    Advance(1.0);
    EXPECT_FLOAT_EQ(gauge->Value(), 5.0f);
    EXPECT_EQ(completions, 0);

    // Completing one still in its delay starts it first, so that it ends from the right start.
    std::vector<std::string> journal;
    const Engine::Tween completed = TweenGaugeValue(*gauge, 0.0f, 1.0f)
                                        .SetDelay(1.0f)
                                        .SetLoops(2, LoopType::Incremental)
                                        .OnStart([&] { journal.push_back("start"); })
                                        .OnComplete([&] { journal.push_back("complete"); });
    // The tween starts from the 5 left by the killed one, so a loop to 0 moves it by -5. Two
    // incremental loops end at 5 - 10 = -5.
    completed.Kill(true);
    EXPECT_FLOAT_EQ(gauge->Value(), -5.0f);
    EXPECT_THAT(journal, ElementsAre("start", "complete"));
    EXPECT_FALSE(completed.IsActive());
}

TEST_F(TweenTest, APausedTweenHoldsUntilPlayedAgain) {
    const Engine::Tween tween = TweenGaugeValue(*gauge, 10.0f, 1.0f).SetEase(Ease::Linear);
    Advance(0.25);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    // The paused second does not count as time played: 0.25 s before it and 0.75 s after it make
    // up the full 1 s.
    Advance(1.0);
    EXPECT_FLOAT_EQ(gauge->Value(), 2.5f);
    tween.Play();
    EXPECT_TRUE(tween.IsPlaying());
    Advance(0.75);
    EXPECT_EQ(gauge->Value(), 10.0f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZeroAndScaledOnesWait) {
    Gauge& other = object->AddComponent<Gauge>();
    TweenGaugeValue(*gauge, 1.0f, 0.5f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, so it finishes while the other stands
    // still.
    TweenGaugeValue(other, 1.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    Engine::Time::SetTimeScale(0.0f);
    Advance(0.5);
    EXPECT_EQ(gauge->Value(), 0.0f);
    EXPECT_EQ(other.Value(), 1.0f);
    // At half scale, 0.5 s gives the waiting tween 0.25 s, half of its duration.
    Engine::Time::SetTimeScale(0.5f);
    Advance(0.5);
    EXPECT_FLOAT_EQ(gauge->Value(), 0.5f);
}

TEST_F(TweenTest, StaleHandlesDoNothingEvenOnceTheirSlotHoldsAnotherTween) {
    const Engine::Tween finished = TweenGaugeValue(*gauge, 1.0f, 0.25f);
    Advance(0.25);
    ASSERT_FALSE(finished.IsActive());
    const Engine::Tween next = TweenGaugeValue(*gauge, 5.0f, 1.0f).SetEase(Ease::Linear);
    // An assertion that stops the test, because the checks below mean nothing unless both handles
    // point at the same slot.
    ASSERT_EQ(next.Id().index, finished.Id().index) << "the slot is reused";
    finished.Kill();
    finished.Pause();
    // The chain must be harmless on a stale handle. If a setting leaked into the new tween, the
    // delay would keep it from its end at 1 s, or the callback would fail the test there.
    finished.SetLoops(5).SetDelay(3.0f).SetEase(Ease::InBack).OnComplete([] { FAIL(); });
    EXPECT_FALSE(finished.IsActive());
    EXPECT_FALSE(finished.IsPlaying());
    EXPECT_TRUE(next.IsPlaying());
    Advance(1.0);
    EXPECT_EQ(gauge->Value(), 5.0f);
    EXPECT_FALSE(Engine::Tween().IsActive());
}

TEST_F(TweenTest, KillTweensOfStopsTheOwnersTweensAloneAndCountsThem) {
    Gauge& other = object->AddComponent<Gauge>();
    TweenGaugeValue(*gauge, 1.0f, 1.0f);
    // Still in its delay when the kill comes, this tween is counted as well.
    TweenGaugeValue(*gauge, 2.0f, 1.0f).SetDelay(1.0f);
    int completions = 0;
    TweenGaugeValue(*gauge, 3.0f, 1.0f).OnComplete([&] { ++completions; });
    // This gauge is on the same game object, so its survival shows that ownership goes by
    // component here.
    const Engine::Tween kept = TweenGaugeValue(other, 1.0f, 1.0f);
    EXPECT_EQ(runtime.Tweens().KillTweensOf(*gauge, true), 3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(runtime.Tweens().KillTweensOf(*gauge), 0);
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 1u);
}

TEST_F(TweenTest, PropertiesAreReachedThroughGettersSettersOrDataMembersOfAnyType) {
    // The start of 2 is passed in, so no getter is needed; half way to 4 is 3.
    TweenThroughSetter<&Gauge::SetValue>(*gauge, 2.0f, 4.0f, 1.0f).SetEase(Ease::Linear);
    gauge->SetColour({0.2f, 0.4f, 0.6f, 1.0f});
    // Alpha goes from 1 to 0 through the getter and setter of the whole colour, and the other
    // three channels must come back unchanged.
    Engine::TweenAlpha<&Gauge::Colour, &Gauge::SetColour>(*gauge, 0.0f, 1.0f).SetEase(Ease::Linear);
    struct Aim {
        glm::vec2 offset{0.0f};
    } aim;
    Engine::TweenProperty<&Aim::offset, &Aim::offset>(aim, {4.0f, -4.0f}, 1.0f).SetEase(Ease::Linear);
    glm::vec3 drift(0.0f);
    // A plain variable has no lifetime the manager could follow, so object is named as the owner.
    Engine::TweenValue(drift, {0.0f, 0.0f, 8.0f}, 1.0f, object).SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_FLOAT_EQ(gauge->Value(), 3.0f);
    EXPECT_EQ(gauge->Colour(), glm::vec4(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(aim.offset, glm::vec2(2.0f, -2.0f));
    EXPECT_EQ(drift, glm::vec3(0.0f, 0.0f, 4.0f));
    // The two tweens on the gauge are not counted here although the gauge sits on this object.
    EXPECT_EQ(runtime.Tweens().KillTweensOf(*object), 1) << "the variable's tween belongs to its owner";
    // What is left is the gauge's two tweens and the one on aim. Killing them also ends the writes
    // to aim before that local goes out of scope, while the fixture's runtime lives on.
    EXPECT_EQ(runtime.Tweens().KillAll(), 3);
}

} // namespace
