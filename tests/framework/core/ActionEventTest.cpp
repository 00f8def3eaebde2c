/*
 * Pins down how the static action channel records an action, calls its listeners and writes its
 * debug line. A trigger first moves the current action into the last one, then calls the listeners
 * in order of addition, and only then logs. Recording listeners write each call into a shared
 * journal, so one comparison covers both who was called and in what order. Many of the tests
 * change the listener list from inside a dispatch, where additions wait for the next trigger and
 * removals count at once.
 */
#include "framework/core/ActionEvent.h"

#include "engine/log/Debug.h"
#include "framework/core/ActionGenericEvent.h"
#include "tests/framework/core/RecordingActionListeners.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantor::Core {
namespace {

using Testing::Journal;
using Testing::RecordingActionListener;
using Testing::RecordingGenericListener;
using Listeners = std::vector<IActionEventListener*>;

// The channels are static and outlive each test, so they are reset on both sides of it. The reset
// in TearDown also matters for lifetime: it runs before the listeners below are destroyed, so the
// channels keep no pointers to them.
class ActionEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        ActionEvent::ResetForTests();
        ActionGenericEvent::ResetForTests();
    }
    void TearDown() override {
        ActionEvent::ResetForTests();
        ActionGenericEvent::ResetForTests();
    }

    // Declared before the listeners, which write to it, so that it is built first and destroyed
    // last.
    Journal journal;
    RecordingActionListener first{"first", journal};
    RecordingActionListener second{"second", journal};
    RecordingActionListener third{"third", journal};
};

// Before the first AddListener there is no list at all, which Listeners() reports as an empty
// optional. The action is still recorded, but the debug line is not written although it was asked
// for.
TEST_F(ActionEventTest, TriggerBeforeAnyListenerRecordsTheActionAndWritesNoDebugLine) {
    Engine::CaptureLogSink log;

    ActionEvent::Trigger(ActionType::WinGame, true);

    EXPECT_EQ(ActionEvent::CurrentActionType(), ActionType::WinGame);
    EXPECT_EQ(ActionEvent::LastActionType(), ActionType::None);
    EXPECT_FALSE(ActionEvent::Listeners().has_value());
    EXPECT_TRUE(log.Lines().empty());
}

// Removing the last listener leaves an empty list, not an absent one, and with a list in place the
// debug line is written even though nobody is called. The flag still decides: the first trigger
// passes false and logs nothing.
TEST_F(ActionEventTest, EmptyListLeftByRemovingTheOnlyListenerStillWritesTheDebugLine) {
    ActionEvent::AddListener(&first);
    ActionEvent::RemoveListener(&first);
    Engine::CaptureLogSink log;

    ActionEvent::Trigger(ActionType::WinGame, false);
    EXPECT_TRUE(log.Lines().empty());
    ActionEvent::Trigger(ActionType::WinGame, true);

    ASSERT_TRUE(ActionEvent::Listeners().has_value());
    EXPECT_TRUE(ActionEvent::Listeners()->empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].text, "Trigger new Action => <color=white>WinGame</color>");
    EXPECT_TRUE(journal.empty());
}

TEST_F(ActionEventTest, DebugLineIsWrittenAfterEveryListenerWasCalled) {
    Engine::CaptureLogSink log;
    // A listener writes its own journal line before it runs this callback, so the count of log
    // lines follows "first:SceneLoaded". Zero at that moment shows that the debug line had not
    // been written yet.
    first.onTriggered = [&](ActionType) {
        journal.push_back("log lines: " + std::to_string(log.Lines().size()));
    };
    ActionEvent::AddListener(&first);

    ActionEvent::Trigger(ActionType::SceneLoaded, true);

    EXPECT_EQ(journal, (Journal{"first:SceneLoaded", "log lines: 0"}));
    EXPECT_TRUE(log.Contains("Trigger new Action => <color=white>SceneLoaded</color>"));
}

TEST_F(ActionEventTest, SuccessiveTriggersMoveTheCurrentActionIntoTheLastOne) {
    ActionEvent::Trigger(ActionType::StartGame, false);
    ActionEvent::Trigger(ActionType::Pause, false);

    EXPECT_EQ(ActionEvent::LastActionType(), ActionType::StartGame);
    EXPECT_EQ(ActionEvent::CurrentActionType(), ActionType::Pause);
}

TEST_F(ActionEventTest, ListenersSeeTheDispatchedActionAlreadyRecorded) {
    first.onTriggered = [&](ActionType) {
        journal.push_back("current=" + ActionTypeName(ActionEvent::CurrentActionType()) +
                          " last=" + ActionTypeName(ActionEvent::LastActionType()));
    };
    // Triggered before the listener is added, so it supplies the last action without leaving a
    // line in the journal.
    ActionEvent::Trigger(ActionType::StartGame, false);
    ActionEvent::AddListener(&first);

    ActionEvent::Trigger(ActionType::LoseGame, false);

    EXPECT_EQ(journal, (Journal{"first:LoseGame", "current=LoseGame last=StartGame"}));
}

TEST_F(ActionEventTest, ListenersAreCalledInOrderOfAdditionAndReAddingDoesNotMoveOne) {
    ActionEvent::AddListener(&first);
    ActionEvent::AddListener(&second);
    ActionEvent::AddListener(&third);
    // Adding a listener again has no effect: it is neither called twice nor moved behind the
    // third.
    ActionEvent::AddListener(&first);

    ActionEvent::Trigger(ActionType::Save, false);

    EXPECT_EQ(journal, (Journal{"first:Save", "second:Save", "third:Save"}));
    EXPECT_EQ(*ActionEvent::Listeners(), (Listeners{&first, &second, &third}));
}

TEST_F(ActionEventTest, RemovingAnAbsentListenerIsIgnored) {
    // Removal does not create the list either, so it is still absent afterwards.
    ActionEvent::RemoveListener(&first);
    EXPECT_FALSE(ActionEvent::Listeners().has_value());

    ActionEvent::AddListener(&first);
    ActionEvent::RemoveListener(&second);
    EXPECT_EQ(*ActionEvent::Listeners(), (Listeners{&first}));
}

TEST_F(ActionEventTest, NullListenerIsRefused) {
    // Tried both before and after the list has an entry, as a stored null would be called by the
    // next trigger.
    ActionEvent::AddListener(nullptr);
    ActionEvent::AddListener(&first);
    ActionEvent::AddListener(nullptr);

    ActionEvent::Trigger(ActionType::Pause, false);

    EXPECT_EQ(*ActionEvent::Listeners(), (Listeners{&first}));
    EXPECT_EQ(journal, (Journal{"first:Pause"}));
}

TEST_F(ActionEventTest, ResetEventDropsEveryListenerAndLeavesAnEmptyList) {
    ActionEvent::AddListener(&first);
    ActionEvent::AddListener(&second);

    // Unlike the reset used between tests, this keeps the list in existence, only empty.
    ActionEvent::ResetEvent();
    ActionEvent::Trigger(ActionType::EndGame, false);

    ASSERT_TRUE(ActionEvent::Listeners().has_value());
    EXPECT_TRUE(ActionEvent::Listeners()->empty());
    EXPECT_TRUE(journal.empty());
}

TEST_F(ActionEventTest, ResetEventOfOneChannelLeavesTheOthersAlone) {
    RecordingGenericListener generic{"generic", journal};
    ActionEvent::AddListener(&first);
    ActionGenericEvent::AddListener(&generic);

    ActionGenericEvent::ResetEvent();

    EXPECT_EQ(*ActionEvent::Listeners(), (Listeners{&first}));
}

// Adding to one channel does not create the list of the other, and each trigger reaches only its
// own listeners. The generic journal line also carries the number passed with the trigger.
TEST_F(ActionEventTest, EachChannelKeepsItsOwnList) {
    RecordingGenericListener generic{"generic", journal};
    ActionEvent::AddListener(&first);

    EXPECT_FALSE(ActionGenericEvent::Listeners().has_value());

    ActionGenericEvent::AddListener(&generic);
    ActionEvent::Trigger(ActionType::StartGame, false);
    ActionGenericEvent::Trigger("Shake", 3, false);

    EXPECT_EQ(journal, (Journal{"first:StartGame", "generic:Shake:3"}));
}

TEST_F(ActionEventTest, ListenerAddedDuringADispatchIsFirstCalledByTheNextOne) {
    first.onTriggered = [&](ActionType) { ActionEvent::AddListener(&second); };
    ActionEvent::AddListener(&first);

    ActionEvent::Trigger(ActionType::StartGame, false);
    // Without a callback the listener only writes its journal line, so the second dispatch runs on
    // an unchanging list.
    first.onTriggered = nullptr;
    ActionEvent::Trigger(ActionType::Pause, false);

    EXPECT_EQ(journal, (Journal{"first:StartGame", "first:Pause", "second:Pause"}));
}

// A dispatch cannot tell by looking for the pointer in the current list whether a listener may
// still be called. The second listener is in the list again under the same address, but this is a
// new addition and has to wait for the next trigger.
TEST_F(ActionEventTest, ListenerAddedDuringADispatchAtTheAddressOfOneRemovedInItIsNotCalledByIt) {
    // A screen closing and the next one opening in its place, as a release allocator would have it.
    first.onTriggered = [&](ActionType) {
        ActionEvent::RemoveListener(&second);
        ActionEvent::AddListener(&second);
    };
    ActionEvent::AddListener(&first);
    ActionEvent::AddListener(&second);

    ActionEvent::Trigger(ActionType::StartGame, false);

    EXPECT_EQ(journal, (Journal{"first:StartGame"}));
}

// Erasing the first entry moves the second into its place, so a loop that simply went on to the
// next index would skip it. The second trigger then shows that the removal lasted.
TEST_F(ActionEventTest, ListenerRemovingItselfDuringADispatchDoesNotStopTheOthers) {
    first.onTriggered = [&](ActionType) { ActionEvent::RemoveListener(&first); };
    ActionEvent::AddListener(&first);
    ActionEvent::AddListener(&second);

    ActionEvent::Trigger(ActionType::StartGame, false);
    ActionEvent::Trigger(ActionType::Pause, false);

    EXPECT_EQ(journal, (Journal{"first:StartGame", "second:StartGame", "second:Pause"}));
}

// By the time its turn comes, this listener no longer exists. The dispatch has to notice the
// removal before it touches the pointer; calling from a plain copy of the list would use a
// destroyed object.
TEST_F(ActionEventTest, ListenerRemovedAndDestroyedByAnEarlierOneIsNotCalled) {
    auto doomed = std::make_unique<RecordingActionListener>("doomed", journal);
    first.onTriggered = [&](ActionType) {
        ActionEvent::RemoveListener(doomed.get());
        doomed.reset();
    };
    ActionEvent::AddListener(&first);
    ActionEvent::AddListener(doomed.get());
    ActionEvent::AddListener(&second);

    ActionEvent::Trigger(ActionType::LoseGame, false);

    EXPECT_EQ(journal, (Journal{"first:LoseGame", "second:LoseGame"}));
}

// Resetting removes the listeners still waiting for their turn, so the second one is not called.
TEST_F(ActionEventTest, ResetEventDuringADispatchEndsIt) {
    first.onTriggered = [](ActionType) { ActionEvent::ResetEvent(); };
    ActionEvent::AddListener(&first);
    ActionEvent::AddListener(&second);

    ActionEvent::Trigger(ActionType::ReloadGame, false);

    EXPECT_EQ(journal, (Journal{"first:ReloadGame"}));
}

TEST_F(ActionEventTest, TriggerFromInsideADispatchRunsToCompletionBeforeTheOuterOneGoesOn) {
    first.onTriggered = [](ActionType action) {
        // The condition ends the recursion: without it the inner EndGame would trigger another
        // EndGame without end.
        if (action == ActionType::WinGame) ActionEvent::Trigger(ActionType::EndGame, false);
    };
    ActionEvent::AddListener(&first);
    ActionEvent::AddListener(&second);

    ActionEvent::Trigger(ActionType::WinGame, false);

    EXPECT_EQ(journal, (Journal{"first:WinGame", "first:EndGame", "second:EndGame", "second:WinGame"}));
    // The outer dispatch does not restore these when it goes on. The second listener therefore
    // receives WinGame while the current action already reads EndGame.
    EXPECT_EQ(ActionEvent::CurrentActionType(), ActionType::EndGame);
    EXPECT_EQ(ActionEvent::LastActionType(), ActionType::WinGame);
}

// The action is recorded before the listeners run, so it stays recorded when one of them throws.
// The exception skips the third listener and also the debug line, which would have come after the
// calls.
TEST_F(ActionEventTest, ListenerFailureEndsTheDispatchAndReachesTheCaller) {
    ActionEvent::Trigger(ActionType::StartGame, false);
    Engine::CaptureLogSink log;
    second.onTriggered = [](ActionType) { throw std::runtime_error("listener failed"); };
    ActionEvent::AddListener(&first);
    ActionEvent::AddListener(&second);
    ActionEvent::AddListener(&third);

    EXPECT_THROW(ActionEvent::Trigger(ActionType::Pause, true), std::runtime_error);

    EXPECT_EQ(journal, (Journal{"first:Pause", "second:Pause"}));
    EXPECT_EQ(ActionEvent::CurrentActionType(), ActionType::Pause);
    EXPECT_EQ(ActionEvent::LastActionType(), ActionType::StartGame);
    EXPECT_TRUE(log.Lines().empty());
}

struct ActionTypeCase {
    ActionType action;
    // Written out by hand and not taken from the enum, so that reordering or inserting values
    // makes the test fail.
    int number;
    const char* name;

    // GoogleTest finds this through the argument's type and prints the name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const ActionTypeCase& c, std::ostream* os) { *os << c.name; }
};

class ActionTypeNameTest : public ::testing::TestWithParam<ActionTypeCase> {};

TEST_P(ActionTypeNameTest, KeepsItsNumberAndName) {
    const ActionTypeCase& c = GetParam();
    EXPECT_EQ(static_cast<int>(c.action), c.number);
    EXPECT_EQ(ActionTypeName(c.action), c.name);
}

INSTANTIATE_TEST_SUITE_P(AllValues, ActionTypeNameTest,
                         ::testing::Values(ActionTypeCase{ActionType::None, 0, "None"},
                                           ActionTypeCase{ActionType::EndGame, 1, "EndGame"},
                                           ActionTypeCase{ActionType::StartGame, 2, "StartGame"},
                                           ActionTypeCase{ActionType::LoseGame, 3, "LoseGame"},
                                           ActionTypeCase{ActionType::WinGame, 4, "WinGame"},
                                           ActionTypeCase{ActionType::ReloadGame, 5, "ReloadGame"},
                                           ActionTypeCase{ActionType::Pause, 6, "Pause"},
                                           ActionTypeCase{ActionType::UnPause, 7, "UnPause"},
                                           ActionTypeCase{ActionType::SceneLoaded, 8, "SceneLoaded"},
                                           ActionTypeCase{ActionType::Save, 9, "Save"}));

// 42 lies outside the named values 0 to 9, so there is no name to return and the number is written
// in decimal.
TEST(ActionTypeNameOfUnnamedValue, IsWrittenAsItsNumber) {
    EXPECT_EQ(ActionTypeName(static_cast<ActionType>(42)), "42");
}

} // namespace
} // namespace Vantor::Core
