/*
 * Checks when state hooks are told of entries, updates and exits, and what happens when hooks
 * come, go or act during those calls. Journals attached to an Animator write one line per call
 * into a shared list, and the tests compare that list with the full expected order. Hooks are
 * attached after the Animator is added but before its first update, which is early enough to hear
 * the entry state's own entry. The last tests use hooks that remove others, switch state or
 * destroy the object from inside a call.
 */
#include "tests/engine/animation/AnimatorTestSupport.h"

#include <functional>
#include <gmock/gmock.h>

namespace {

using Engine::Animator;
using Engine::AnimatorStateInfo;
using Fendra::Testing::AnimatorFixture;
using Fendra::Testing::HookJournal;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Blend leads to Punch over a duration of 0.5, while Cut leads to Kick with no duration and so
// without a blend. Only Punch and Kick list the hook name Attack; Idle does not.
constexpr const char* Hooked = R"({
    "parameters": [{"name": "Blend", "type": "bool"}, {"name": "Cut", "type": "bool"}],
    "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}},
               {"name": "Punch", "clip": {"length": 1}, "hooks": ["Attack"]},
               {"name": "Kick", "clip": {"length": 1}, "hooks": ["Attack"]}],
    "transitions": [
        {"from": "Idle", "to": "Punch", "conditions": [{"parameter": "Blend", "mode": "true"}], "duration": 0.5},
        {"from": "Idle", "to": "Kick", "conditions": [{"parameter": "Cut", "mode": "true"}]}
    ]
})";

// Calls `action` when told that a state entered.
class EnterAction : public Engine::Component, public Engine::IAnimatorStateHook {
public:
    explicit EnterAction(std::function<void(Animator&)> action) : _action(std::move(action)) {}
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override { _action(animator); }

private:
    std::function<void(Animator&)> _action;
};

class AnimatorHookTest : public AnimatorFixture {
protected:
    void SetUp() override {
        AnimatorFixture::SetUp();
        AddAnimator(Hooked);
    }

    // The journal sits on the animated object and goes when that object does. Passing false leaves
    // out the update lines, for tests that care only about entries and exits.
    HookJournal& AddJournal(bool noteUpdates = true) {
        return object->AddComponent<HookJournal>(journal, *controller, noteUpdates);
    }

    void HookEveryState(HookJournal& hook) {
        // The hook is passed twice because it plays two parts: the component that owns the hook
        // and the hook that is called.
        for (const char* state : {"Idle", "Punch", "Kick"}) animator->AddStateHook(state, hook, hook);
    }

    // Every journal in a test writes here, so the list keeps the order of calls across states.
    std::vector<std::string> journal;
};

TEST_F(AnimatorHookTest, PlayEndsTheOldStateBeforeTheNewOneEnters) {
    HookEveryState(AddJournal());
    Advance(FrameStep);
    animator->Play("Punch");
    Advance(FrameStep);
    EXPECT_THAT(journal,
                ElementsAre("enter Idle", "update Idle", "exit Idle", "enter Punch", "update Punch"));
}

// The second frame still updates Idle before the transition is taken, so its lines are update
// Idle, exit Idle, enter Kick. Kick's first update comes a frame later.
TEST_F(AnimatorHookTest, ATransitionWithoutABlendEndsTheOldStateFirstToo) {
    HookEveryState(AddJournal());
    Advance(FrameStep);
    animator->SetBool("Cut", true);
    Advance(2 * FrameStep);
    EXPECT_THAT(journal, ElementsAre("enter Idle", "update Idle", "update Idle", "exit Idle", "enter Kick",
                                     "update Kick"));
}

TEST_F(AnimatorHookTest, ABlendEntersTheNewStateAtItsStartAndEndsTheOldAtItsEnd) {
    HookEveryState(AddJournal());
    Advance(FrameStep);
    animator->SetBool("Blend", true);
    // The blend lasts 0.5 s, or two frames. The first frame updates Idle and enters Punch, the
    // second updates both, and in the third Idle gets its exit in place of an update.
    Advance(3 * FrameStep);
    EXPECT_THAT(journal, ElementsAre("enter Idle", "update Idle", "update Idle", "enter Punch", "update Idle",
                                     "update Punch", "exit Idle", "update Punch"));
}

// Here the outgoing and incoming states are the same, so an exit at the blend's end would come
// after the new entry. It is told at the start instead, and the outgoing copy reports no updates:
// three frames give three update lines, even while both copies play.
TEST_F(AnimatorHookTest, ACrossFadeIntoThePlayingStateEndsTheOutgoingCopyBeforeTheNewOneEnters) {
    HookEveryState(AddJournal());
    Advance(FrameStep);
    animator->Play("Punch");
    Advance(FrameStep);
    journal.clear();
    animator->CrossFade("Punch", 0.5f);
    Advance(3 * FrameStep);
    EXPECT_THAT(journal,
                ElementsAre("exit Punch", "enter Punch", "update Punch", "update Punch", "update Punch"))
        << "the last word a hook hears of a state that plays on is never its exit";
}

TEST_F(AnimatorHookTest, APlayThatCutsABlendShortEndsBothStates) {
    HookEveryState(AddJournal(false));
    Advance(FrameStep);
    animator->CrossFade("Punch", 1.0f);
    // No frame passes between the two calls, so Play itself ends the blend. The state being left
    // exits first, then the one coming in, and only then does Kick enter.
    animator->Play("Kick");
    EXPECT_THAT(journal, ElementsAre("enter Idle", "enter Punch", "exit Idle", "exit Punch", "enter Kick"));
}

TEST_F(AnimatorHookTest, ANamedHookServesEveryStateThatListsItsName) {
    HookJournal& attack = AddJournal(false);
    animator->AddNamedHook("Attack", attack, attack);
    animator->Play("Punch");
    // Idle does not list Attack, so this step adds only Punch's exit to the journal.
    animator->Play("Idle");
    animator->Play("Kick");
    EXPECT_THAT(journal, ElementsAre("enter Punch", "exit Punch", "enter Kick"));
}

TEST_F(AnimatorHookTest, UnknownStatesAndHookNamesAttachNothingAndWarn) {
    HookJournal& hook = AddJournal();
    animator->AddStateHook("Jump", hook, hook);
    animator->AddNamedHook("Defence", hook, hook);
    // This journal notes updates too, so staying empty through a frame shows that neither call
    // attached it to anything.
    Advance(FrameStep);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
}

TEST_F(AnimatorHookTest, AHookAttachedTwiceIsToldOnce) {
    HookJournal& hook = AddJournal(false);
    animator->AddStateHook("Idle", hook, hook);
    animator->AddStateHook("Idle", hook, hook);
    Advance(FrameStep);
    EXPECT_THAT(journal, ElementsAre("enter Idle"));
}

// The journal is attached to Punch both by state and by name. One removal has to drop every
// attachment at once, and so Idle's exit goes unheard as well.
TEST_F(AnimatorHookTest, ARemovedHookHearsNothingMore) {
    HookJournal& hook = AddJournal(false);
    HookEveryState(hook);
    animator->AddNamedHook("Attack", hook, hook);
    Advance(FrameStep);
    animator->RemoveStateHook(hook);
    animator->Play("Punch");
    EXPECT_THAT(journal, ElementsAre("enter Idle"));
}

TEST_F(AnimatorHookTest, AHookRemovedByAnEarlierOneIsNotToldThatCall) {
    // The lambda captures this pointer by reference because the remover has to be built and
    // attached first. It must be set before Punch is entered, since the lambda dereferences it.
    HookJournal* later = nullptr;
    EnterAction& remover = object->AddComponent<EnterAction>([&](Animator& a) { a.RemoveStateHook(*later); });
    later = &AddJournal(false);
    animator->AddStateHook("Punch", remover, remover);
    animator->AddStateHook("Punch", *later, *later);
    animator->Play("Punch");
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(AnimatorHookTest, AHookWhoseOwnerIsDestroyedIsNeverToldAgain) {
    // The hook lives on another object, so its owner can go while the Animator plays on.
    Engine::GameObject& brain = runtime.Scenes().ActiveScene()->CreateGameObject("brain");
    HookJournal& hook = brain.AddComponent<HookJournal>(journal, *controller, false);
    HookEveryState(hook);
    Advance(FrameStep);
    Engine::Destroy(brain);
    // This Play comes before any further frame. Idle's exit and Punch's entry must already be
    // withheld, though the owner was only just asked to go.
    animator->Play("Punch");
    EXPECT_THAT(journal, ElementsAre("enter Idle")) << "from the moment Destroy is asked for";
    Advance(FrameStep);
    animator->Play("Kick");
    EXPECT_THAT(journal, ElementsAre("enter Idle")) << "and once the owner is gone";
}

TEST_F(AnimatorHookTest, APlayFromAHookWaitsUntilEveryHookHasHeardTheEntry) {
    EnterAction& redirect = object->AddComponent<EnterAction>([](Animator& a) { a.Play("Kick"); });
    // The redirect is attached ahead of the journal. If its Play ran on the spot, the journal
    // would hear of Kick before it had heard of Punch's entry.
    animator->AddStateHook("Punch", redirect, redirect);
    HookEveryState(AddJournal(false));
    Advance(FrameStep);
    animator->Play("Punch");
    EXPECT_THAT(journal, ElementsAre("enter Idle", "exit Idle", "enter Punch", "exit Punch", "enter Kick"));
    EXPECT_EQ(CurrentState(), "Kick");
}

TEST_F(AnimatorHookTest, AHookThatDestroysTheObjectOnEntryEndsTheUpdateSafely) {
    EnterAction& destroyer =
        object->AddComponent<EnterAction>([this](Animator&) { Engine::Destroy(*object); });
    // Attached before the journal, the destroyer is called first, so the journal would be next in
    // line for the same entry.
    animator->AddStateHook("Idle", destroyer, destroyer);
    HookEveryState(AddJournal());
    Advance(FrameStep);
    EXPECT_THAT(journal, IsEmpty()) << "the journal belongs to the object going, so it hears nothing";
    EXPECT_TRUE(runtime.Scenes().ActiveScene()->RootObjects().empty());
}

} // namespace
