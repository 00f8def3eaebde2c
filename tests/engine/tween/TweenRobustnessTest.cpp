/*
 * Puts tweens through awkward moments: callbacks that make, kill, replace or complete tweens,
 * targets and runtimes that go away in mid-run, and times that are not finite numbers. Tweens run
 * in the order they were made, which the tests use to place one before or after the tween whose
 * callback acts. Lambdas reach handles by reference, so a handle is declared before the tween that
 * uses it and assigned later. The checks then look at values, handles and the manager's count for
 * anything that ran on or was left behind.
 */
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

#include <functional>
#include <gmock/gmock.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

using Engine::Ease;
using Fendra::Testing::Gauge;
using Fendra::Testing::TweenGaugeValue;

class TweenRobustnessTest : public Fendra::Testing::TweenFixture {
protected:
    // Each call adds a further gauge to the same object, starting at 0, and earlier references
    // stay in use after later calls.
    Gauge& AddGauge() { return object->AddComponent<Gauge>(); }
};

TEST_F(TweenRobustnessTest, ATweenMadeInACallbackRunsFromTheNextFrame) {
    Gauge& follower = AddGauge();
    Engine::Tween started;
    // The follower's tween is made at 0.25 s and takes its first step in the next frame, so 0.5 s
    // shows half of 4 and 0.75 s the end.
    TweenGaugeValue(*gauge, 1.0f, 0.25f).OnComplete([&] {
        started = TweenGaugeValue(follower, 4.0f, 0.5f).SetEase(Ease::Linear);
    });
    Advance(0.25);
    EXPECT_TRUE(started.IsActive());
    EXPECT_EQ(follower.Value(), 0.0f) << "made during the frame, it has not moved yet";
    Advance(0.25);
    EXPECT_FLOAT_EQ(follower.Value(), 2.0f);
    Advance(0.25);
    EXPECT_EQ(follower.Value(), 4.0f);
}

// The frame runs the earlier tween, then this one, then would run the later one. The callback
// therefore comes too late to undo the first step of the earlier tween, but in time to keep the
// later one from moving at all.
TEST_F(TweenRobustnessTest, ACallbackMayKillTweensBeforeAndAfterItselfAndItself) {
    Gauge& before = AddGauge();
    Gauge& after = AddGauge();
    const Engine::Tween earlier = TweenGaugeValue(before, 1.0f, 1.0f).SetEase(Ease::Linear);
    Engine::Tween later;
    Engine::Tween self;
    int updates = 0;
    self = TweenGaugeValue(*gauge, 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        ++updates;
        earlier.Kill();
        later.Kill();
        self.Kill();
        // A tween made after killing reuses none of the slots killed this frame.
        TweenGaugeValue(after, 8.0f, 1.0f).SetEase(Ease::Linear);
    });
    later = TweenGaugeValue(after, 1.0f, 1.0f).SetEase(Ease::Linear);
    Advance(0.25);
    EXPECT_FLOAT_EQ(before.Value(), 0.25f) << "it had run before the callback killed it";
    EXPECT_EQ(after.Value(), 0.0f);
    Advance(0.5);
    EXPECT_EQ(updates, 1);
    EXPECT_FLOAT_EQ(before.Value(), 0.25f);
    EXPECT_FLOAT_EQ(gauge->Value(), 0.25f);
    // The tween made in the callback sat out the frame it was made in, so 0.5 s of its 1 s has
    // passed: 8 * 0.5 = 4.
    EXPECT_FLOAT_EQ(after.Value(), 4.0f);
    EXPECT_FALSE(earlier.IsActive() || later.IsActive() || self.IsActive());
}

TEST_F(TweenRobustnessTest, ACallbackMayReplaceItselfOrCompleteItsOwnTween) {
    std::vector<std::string> journal;
    // The count of this pointer shows how long a callback's captures live: the lambda holds a
    // second reference until it is destroyed.
    const auto label = std::make_shared<std::string>("first");
    Engine::Tween tween;
    tween = TweenGaugeValue(*gauge, 1.0f, 1.0f).SetLoops(3).OnStepComplete([&journal, &tween, label] {
        // Replacing the running callback must not destroy what it captured while it still runs.
        tween.OnStepComplete([&journal] { journal.push_back("second"); });
        journal.push_back(*label);
        // Set during the first step, this still applies to the end two loops later. Completing
        // from inside it must not call it again, and the journal holds a single entry for it.
        tween.OnComplete([&journal, &tween] {
            journal.push_back("complete");
            tween.Complete();
        });
    });
    Advance(3.0);
    EXPECT_THAT(journal, ElementsAre("first", "second", "second", "complete"));
    EXPECT_EQ(label.use_count(), 1) << "the replaced callback has been released";
}

// The sequence belongs to the surviving gauge while its first tween moves the doomed one, so that
// tween has to be dropped by its own target and not by the sequence's owner.
TEST_F(TweenRobustnessTest, ATweenStopsTouchingATargetThatIsDestroyed) {
    Engine::GameObject& doomed = runtime.Scenes().ActiveScene()->CreateGameObject("doomed");
    Gauge& doomedGauge = doomed.AddComponent<Gauge>();
    const Engine::Tween move = Engine::TweenLocalPosition(doomed.GetTransform(), {5, 0, 0}, 1.0f);
    const Engine::Tween value = TweenGaugeValue(doomedGauge, 1.0f, 1.0f);
    const Engine::Tween survivor = TweenGaugeValue(*gauge, 1.0f, 1.0f);
    Engine::Sequence sequence = runtime.Tweens().CreateSequence(*gauge);
    sequence.Append(TweenGaugeValue(doomedGauge, 2.0f, 0.5f)).Append(TweenGaugeValue(*gauge, 3.0f, 0.5f));
    Advance(0.25);
    Engine::Destroy(doomed);
    Advance(0.25);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_TRUE(sequence.IsActive()) << "the sequence plays on without the tween of the destroyed object";
    EXPECT_TRUE(survivor.IsActive());
    Advance(1.0);
    // The survivor, which heads for 1, and the sequence's second tween both write this gauge until
    // 1 s. The sequence was made later and writes last, so 3 stays.
    EXPECT_EQ(gauge->Value(), 3.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenRobustnessTest, AnObjectDestroyedByItsOwnTweensCallbackIsLeftAlone) {
    Engine::GameObject& doomed = runtime.Scenes().ActiveScene()->CreateGameObject("doomed");
    int updates = 0;
    const Engine::Tween tween =
        Engine::TweenLocalScale(doomed.GetTransform(), glm::vec3(2.0f), 1.0f).SetLoops(2).OnUpdate([&] {
            ++updates;
            // DestroyNow removes the object while its tween is still in the middle of an update,
            // so nothing may touch the transform once the callback returns. The second tween on
            // the same object, made later, must not get its turn either.
            runtime.DestroyNow(doomed);
        });
    Engine::TweenLocalPosition(doomed.GetTransform(), {1, 1, 1}, 1.0f);
    Advance(1.0);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 0u);
}

// The first tween ends at 0.5 s, exactly where the second begins. The kill must take hold before
// the sequence moves on to the next entry in that same step, or the other gauge would leave 0.
TEST_F(TweenRobustnessTest, KillingASequenceFromInsideItStopsItAndEverythingInIt) {
    Gauge& other = AddGauge();
    Engine::Sequence sequence = runtime.Tweens().CreateSequence(*gauge);
    const Engine::Tween first = TweenGaugeValue(*gauge, 1.0f, 0.5f).OnComplete([&] { sequence.Kill(); });
    const Engine::Tween second = TweenGaugeValue(other, 1.0f, 0.5f);
    sequence.Append(first).Append(second).AppendCallback([] { FAIL() << "the sequence was killed before"; });
    Advance(1.0);
    EXPECT_EQ(gauge->Value(), 1.0f);
    EXPECT_EQ(other.Value(), 0.0f);
    EXPECT_FALSE(sequence.IsActive() || first.IsActive() || second.IsActive());
}

TEST_F(TweenRobustnessTest, KillTweensOfFromItsOwnTweensCallbackStopsTheRest) {
    int completions = 0;
    // Passing true completes the remaining tween instead of just dropping it, so its callback
    // raises completions to 2 and its end value of 2 is written last. The tween being completed is
    // already out of the count, which keeps the call from ending it twice.
    TweenGaugeValue(*gauge, 1.0f, 0.25f).OnComplete([&] {
        ++completions;
        EXPECT_EQ(runtime.Tweens().KillTweensOf(*gauge, true), 1) << "itself is no longer counted";
    });
    TweenGaugeValue(*gauge, 2.0f, 1.0f).OnComplete([&] { ++completions; });
    Advance(0.25);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(gauge->Value(), 2.0f);
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 0u);
}

// This one uses no fixture, because the runtime has to be destroyed in the middle of the test. The
// gauge, the shared pointer and the handle are declared outside the block so that they can be
// examined afterwards.
TEST(TweenTeardownTest, TweensStillRunningWhenTheRuntimeGoesAreReleasedSafely) {
    Gauge outlivesTheRuntime;
    const auto captured = std::make_shared<int>(0);
    Engine::Tween tween;
    {
        Engine::Runtime runtime;
        runtime.Scenes().AddScene("Scene", [&](Engine::Scene& scene) {
            Engine::GameObject& object = scene.CreateGameObject("object");
            Engine::TweenLocalPosition(object.GetTransform(), {1, 2, 3}, 1.0f).OnComplete([captured] {});
        });
        runtime.Scenes().LoadScene("Scene");
        tween = TweenGaugeValue(outlivesTheRuntime, 1.0f, 1.0f).OnUpdate([captured] {});
        runtime.Tick(0.25);
        EXPECT_EQ(runtime.Tweens().ActiveCount(), 2u);
    }
    // Both callbacks held a copy of the pointer, so a count of 1 means that both were destroyed
    // with the runtime.
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_FALSE(tween.IsActive());
    // The gauge still shows the one step taken: OutQuad at a quarter of the time gives 1 - 0.75 *
    // 0.75 = 0.4375. Tearing down neither completes nor rewinds the tween.
    EXPECT_FLOAT_EQ(outlivesTheRuntime.Value(), 1.0f - 0.75f * 0.75f);
}

TEST_F(TweenRobustnessTest, NonFiniteTimesAreStoredAsZeroAndNeverHangAFrame) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::function<Engine::Tween(Gauge&)> make;
    };
    // An endless tween of length 0 is the hard case, since counting its loops one by one would
    // never use up the frame's time.
    const std::vector<Case> cases = {
        {"NaN duration, endless", [&](Gauge& g) { return TweenGaugeValue(g, 1.0f, nan).SetLoops(-1); }},
        {"infinite duration", [&](Gauge& g) { return TweenGaugeValue(g, 1.0f, inf); }},
        {"NaN delay, endless",
         [&](Gauge& g) { return TweenGaugeValue(g, 1.0f, 0.25f).SetDelay(nan).SetLoops(-1); }},
        {"NaN places on a timeline",
         [&](Gauge& g) {
             // With its times taken as 0, the interval adds nothing and the tween and callback
             // both sit at the start, so 0.25 s finishes the tween.
             return Engine::Tween(runtime.Tweens()
                                      .CreateSequence(g)
                                      .AppendInterval(nan)
                                      .Insert(inf, TweenGaugeValue(g, 1.0f, 0.25f))
                                      .InsertCallback(nan, [] {}));
         }},
    };
    for (const Case& each : cases) {
        // A fresh gauge starts at 0, so the 1 found below was written by this case's tween.
        Gauge& target = AddGauge();
        const Engine::Tween tween = each.make(target);
        Advance(0.25);
        EXPECT_EQ(target.Value(), 1.0f) << each.what << ": played as if its times were 0";
        // The endless cases would otherwise go on running through the cases that follow.
        tween.Kill();
    }
}

TEST_F(TweenRobustnessTest, ANaNFrameStepMovesNoTweenAndTheNextStepCarriesOn) {
    const Engine::Tween endless = TweenGaugeValue(*gauge, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1);
    Advance(0.25);
    // NaN added to a tween's elapsed time would stay there for good, so the step has to be dropped
    // before it is added. The later value of 0.5 shows that the elapsed time survived.
    runtime.Tweens().Advance(std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(gauge->Value(), 0.25f);
    Advance(0.25);
    EXPECT_FLOAT_EQ(gauge->Value(), 0.5f);
    EXPECT_TRUE(endless.IsActive());
}

} // namespace
