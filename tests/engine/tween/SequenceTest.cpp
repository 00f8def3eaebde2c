/*
 * Builds sequences of tweens, moves time forward in steps and compares gauge values and a journal
 * of callback names with a timeline worked out by hand. A tween is made as a handle of its own and
 * handed to a sequence, which drives it from then on, so several tests keep both handles and look
 * at how they affect each other. The order of the builder calls matters, because Append places an
 * entry at the current end of the timeline while Join and Insert place it elsewhere.
 */
#include "engine/tween/TweenManager.h"
#include "tests/engine/tween/TweenTestSupport.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

using Engine::Ease;
using Engine::LoopType;
using Fendra::Testing::Gauge;
using Fendra::Testing::TweenGaugeValue;

class TweenSequenceTest : public Fendra::Testing::TweenFixture {
protected:
    // The base set-up has to run first, since object is inherited and used right after it. Both
    // extra gauges sit on that same object, so one owner can have three values moved
    // independently.
    void SetUp() override {
        TweenFixture::SetUp();
        other = &object->AddComponent<Gauge>();
        third = &object->AddComponent<Gauge>();
    }

    // The ease is set because the default one is not linear. It makes a value a plain fraction of
    // the time: from 0 towards 1 in 1 s, the gauge shows 0.25 after 0.25 s.
    Engine::Tween Linear(Gauge& target, float to, float duration) {
        return TweenGaugeValue(target, to, duration).SetEase(Ease::Linear);
    }
    Engine::Sequence Create() { return runtime.Tweens().CreateSequence(*object); }
    // The entry is captured by value, since the parameter is gone by the time the timeline calls
    // back.
    auto Note(std::string entry) {
        return [this, entry] { journal.push_back(entry); };
    }

    Gauge* other = nullptr;
    Gauge* third = nullptr;
    std::vector<std::string> journal;
};

TEST_F(TweenSequenceTest, AppendJoinInsertIntervalsAndCallbacksLayOutTheTimeline) {
    const Engine::Sequence sequence = Create()
                                          .Append(Linear(*gauge, 1.0f, 1.0f))
                                          .Join(Linear(*other, 1.0f, 0.5f))
                                          .AppendInterval(0.5f)
                                          .AppendCallback(Note("callback"))
                                          .Insert(0.25f, Linear(*third, 1.0f, 0.25f))
                                          .Append(Linear(*gauge, 5.0f, 1.0f))
                                          .OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    Advance(0.25);
    EXPECT_FLOAT_EQ(gauge->Value(), 0.25f);
    EXPECT_FLOAT_EQ(other->Value(), 0.5f);
    EXPECT_EQ(third->Value(), 0.0f);
    Advance(0.25);
    EXPECT_EQ(other->Value(), 1.0f);
    EXPECT_EQ(third->Value(), 1.0f);
    // This reaches exactly 1.5 s: a callback lying on the very time reached is called in that
    // step.
    Advance(1.0);
    EXPECT_THAT(journal, ElementsAre("callback"));
    Advance(0.5);
    EXPECT_FLOAT_EQ(gauge->Value(), 3.0f) << "the second tween starts from where the first left the gauge";
    Advance(0.5);
    EXPECT_EQ(gauge->Value(), 5.0f);
    EXPECT_THAT(journal, ElementsAre("callback", "complete"));
    EXPECT_FALSE(sequence.IsActive());
}

// The second pass starts from 0 although the gauge stood at 3, so the start values read in the
// first pass are kept. The rewind must leave the first tween writing last, or at 2.25 s the gauge
// would show the second tween's start of 1 instead of 0.25.
TEST_F(TweenSequenceTest, RestartingRewindsEveryTweenAndPassesTheCallbacksAgain) {
    Create()
        .Append(Linear(*gauge, 1.0f, 1.0f).OnComplete(Note("first done")))
        .AppendCallback(Note("halfway"))
        .Append(Linear(*gauge, 3.0f, 1.0f))
        .SetLoops(2, LoopType::Restart)
        .OnStepComplete(Note("loop"));
    Advance(2.0);
    EXPECT_EQ(gauge->Value(), 3.0f);
    Advance(0.25);
    EXPECT_FLOAT_EQ(gauge->Value(), 0.25f) << "the first tween, shown last, has the last word";
    Advance(1.75);
    EXPECT_EQ(gauge->Value(), 3.0f);
    EXPECT_THAT(journal, ElementsAre("first done", "halfway", "loop", "first done", "halfway", "loop"));
}

// The way back crosses 0.5 s again at 1.5 s, and the tween's own end is left behind at 1 s, yet
// each is noted once.
TEST_F(TweenSequenceTest, AYoyoPlaysBackwardsWithoutPassingCallbacksAgain) {
    Create()
        .Append(Linear(*gauge, 1.0f, 1.0f).OnComplete(Note("tween done")))
        .InsertCallback(0.5f, Note("callback"))
        .SetLoops(2, LoopType::Yoyo);
    Advance(1.5);
    EXPECT_FLOAT_EQ(gauge->Value(), 0.5f);
    Advance(0.5);
    EXPECT_EQ(gauge->Value(), 0.0f);
    EXPECT_THAT(journal, ElementsAre("callback", "tween done"));
}

// The child takes 0.5 s of delay plus two loops of 0.5 s, 1.5 s in all. The endless tween counts
// as a single loop of 0.5 s, since otherwise the sequence would have no length.
TEST_F(TweenSequenceTest, TweensInASequenceKeepTheirDelayAndLoopsButNotTheirOwnControls) {
    const Engine::Tween child = Linear(*gauge, 1.0f, 0.5f).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo);
    const Engine::Tween endless = Linear(*other, 1.0f, 0.5f).SetLoops(-1);
    const Engine::Sequence sequence = Create().Append(child).Join(endless);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    // This pause has no effect: the child still reaches the top of its yoyo at 1 s. Its IsPlaying
    // follows the sequence, as the pause of the sequence below shows.
    child.Pause();
    Advance(0.25);
    EXPECT_EQ(gauge->Value(), 0.0f);
    Advance(0.75);
    EXPECT_EQ(gauge->Value(), 1.0f);
    EXPECT_TRUE(child.IsPlaying());
    sequence.Pause();
    EXPECT_FALSE(child.IsPlaying());
    sequence.Play();
    Advance(0.5);
    EXPECT_EQ(gauge->Value(), 0.0f);
    EXPECT_EQ(other->Value(), 1.0f) << "an endless tween plays once in a sequence";
    EXPECT_FALSE(child.IsActive());
}

TEST_F(TweenSequenceTest, KillingASequenceKillsItsTweensAndCompletingPlaysThemToTheEnd) {
    const Engine::Tween first = Linear(*gauge, 1.0f, 1.0f);
    const Engine::Sequence killed = Create().Append(first);
    Advance(0.5);
    killed.Kill();
    EXPECT_FALSE(first.IsActive());
    Advance(1.0);
    EXPECT_FLOAT_EQ(gauge->Value(), 0.5f);

    // Completed before a frame has run, the sequence still calls its callbacks in timeline order,
    // once each despite three loops. An odd number of yoyo loops ends on the far side, hence 2 and
    // 3 rather than 0.
    const Engine::Sequence completed = Create()
                                           .Append(Linear(*other, 2.0f, 1.0f).OnComplete(Note("tween done")))
                                           .AppendCallback(Note("callback"))
                                           .Append(Linear(*third, 3.0f, 1.0f))
                                           .SetLoops(3, LoopType::Yoyo)
                                           .OnComplete(Note("sequence done"));
    completed.Complete();
    EXPECT_EQ(other->Value(), 2.0f);
    EXPECT_EQ(third->Value(), 3.0f);
    EXPECT_THAT(journal, ElementsAre("tween done", "callback", "sequence done"));
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 0u);
}

// The inner sequence fills two loops of 0.5 s and the tween after it 0.5 s more, 1.5 s together.
// Duration gives the length of one pass, so the inner one reports 0.5 s and not 1 s.
TEST_F(TweenSequenceTest, SequencesNestAndAreBuiltOnlyBeforeTheyStart) {
    const Engine::Sequence inner =
        Create().Append(Linear(*gauge, 1.0f, 0.5f)).AppendCallback(Note("inner")).SetLoops(2);
    const Engine::Sequence outer = Create().Append(inner).Append(Linear(*other, 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    inner.Append(Linear(*third, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(inner.Duration(), 0.5f) << "a sequence placed in another is settled";
    Advance(0.75);
    EXPECT_FLOAT_EQ(gauge->Value(), 0.5f);
    outer.Append(Linear(*third, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f) << "a started sequence is settled";
    Advance(0.75);
    EXPECT_EQ(other->Value(), 1.0f);
    EXPECT_THAT(journal, ElementsAre("inner", "inner"));
    // The first refused tween, made at 0 s, was over at 1 s. The second, made at 0.75 s, has 0.25
    // s left at 1.5 s and is the one counted.
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 1u) << "the tween refused by the sequences runs on its own";
}

// An interface panel that flashes, then counts the flash in a callback on its own members.
class FlashingPanel : public Gauge {
public:
    int flashes = 0;
    // The callback holds a bare this pointer, so the sequence must not outlive the panel. Naming
    // the panel as the owner is what ties the two together.
    Engine::Sequence Flash() {
        return Engine::TweenManager::Current()
            .CreateSequence(*this)
            .Append(TweenGaugeValue(*this, 1.0f, 0.5f))
            .Append(TweenGaugeValue(*this, 0.0f, 0.5f))
            .AppendCallback([this] { ++flashes; });
    }
};

TEST_F(TweenSequenceTest, ASequenceEndsWithItsOwnerCallbacksAndAll) {
    Engine::GameObject& panel = runtime.Scenes().ActiveScene()->CreateGameObject("panel");
    const Engine::Sequence flash = panel.AddComponent<FlashingPanel>().Flash();
    Advance(0.25);
    // At 0.25 s the callback, due at 1 s, is still to come. The last step runs past that time to
    // show that nothing is left to call it.
    Engine::Destroy(panel);
    Advance(0.25);
    EXPECT_FALSE(flash.IsActive()) << "its callback would reach the freed panel";
    Advance(1.0);
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 0u);
}

// If the child obeyed Complete, the gauge would jump to 1 and the journal would fill at 0.5 s. If
// it obeyed Pause, it would miss its end at 1 s.
TEST_F(TweenSequenceTest, CompletingOrPausingATweenInASequenceLeavesItToTheSequence) {
    const Engine::Tween child = Linear(*gauge, 1.0f, 1.0f).OnComplete(Note("child done"));
    Create().Append(child);
    Advance(0.5);
    child.Complete();
    child.Pause();
    EXPECT_TRUE(child.IsActive());
    EXPECT_FLOAT_EQ(gauge->Value(), 0.5f);
    EXPECT_THAT(journal, ElementsAre());
    Advance(0.5);
    EXPECT_EQ(gauge->Value(), 1.0f);
    EXPECT_THAT(journal, ElementsAre("child done"));
}

} // namespace
