/*
 * Checks the global generic action channel: what a trigger records, whom it tells and in which
 * order, and when it writes a debug line. The channel is reached through static calls, so its
 * state would carry over from test to test; the fixture resets it on both sides of each one. Two
 * recording listeners share one journal, which lets a single expected list prove the order of
 * calls across both. Hooks on the listeners act in the middle of a dispatch, to look at the
 * channel, trigger again or throw.
 */
#include "framework/core/ActionGenericEvent.h"

#include "engine/log/Debug.h"
#include "tests/framework/core/RecordingActionListeners.h"

#include <any>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace Vantor::Core {
namespace {

using Testing::Journal;
using Testing::RecordingGenericListener;

class ActionGenericEventTest : public ::testing::Test {
protected:
    void SetUp() override { ActionGenericEvent::ResetForTests(); }
    void TearDown() override { ActionGenericEvent::ResetForTests(); }

    // Declared ahead of the listeners because both keep a reference to it: members are built in
    // this order and destroyed in reverse.
    Journal journal;
    RecordingGenericListener first{"first", journal};
    RecordingGenericListener second{"second", journal};
};

TEST_F(ActionGenericEventTest, NothingIsRecordedBeforeTheFirstTrigger) {
    EXPECT_FALSE(ActionGenericEvent::CurrentActionType().has_value());
    EXPECT_FALSE(ActionGenericEvent::CurrentContext().has_value());
}

// With no listener added so far, the channel has no list at all. The action and context are still
// recorded, but the debug line is skipped although the last argument asks for it.
TEST_F(ActionGenericEventTest, TriggerBeforeAnyListenerRecordsTheActionAndWritesNoDebugLine) {
    Engine::CaptureLogSink log;

    ActionGenericEvent::Trigger("Shake", 7, true);

    EXPECT_EQ(ActionGenericEvent::CurrentActionType(), "Shake");
    // The cast throws if the context holds another type, so this line checks the type as well as
    // the value.
    EXPECT_EQ(std::any_cast<int>(ActionGenericEvent::CurrentContext()), 7);
    EXPECT_FALSE(ActionGenericEvent::Listeners().has_value());
    EXPECT_TRUE(log.Lines().empty());
}

// Adding and then removing a listener leaves a list that exists but is empty. That is enough for
// the debug line, unlike the case above where no list was ever made; the flag still decides, so
// only the second trigger writes.
TEST_F(ActionGenericEventTest, EmptyListLeftByRemovingTheOnlyListenerStillWritesTheDebugLine) {
    ActionGenericEvent::AddListener(&first);
    ActionGenericEvent::RemoveListener(&first);
    Engine::CaptureLogSink log;

    ActionGenericEvent::Trigger("Shake", {}, false);
    EXPECT_TRUE(log.Lines().empty());
    ActionGenericEvent::Trigger("Shake", {}, true);

    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].text, "Trigger new Generic Action => <color=white>Shake</color>");
}

TEST_F(ActionGenericEventTest, ListenersHearActionAndContextInOrderOfAddition) {
    ActionGenericEvent::AddListener(&second);
    ActionGenericEvent::AddListener(&first);
    // Adding a listener again neither doubles its calls nor moves it: the journal shows one entry
    // for it, still in first place.
    ActionGenericEvent::AddListener(&second);

    ActionGenericEvent::Trigger("Spin", 12, false);

    EXPECT_EQ(journal, (Journal{"second:Spin:12", "first:Spin:12"}));
}

TEST_F(ActionGenericEventTest, ListenersSeeTheDispatchedActionAlreadyRecorded) {
    // The hook runs after the listener has made its own entry, so "first:Spin" comes before
    // "current=Spin".
    first.onTriggered = [&](const std::string&, const std::any&) {
        journal.push_back("current=" + ActionGenericEvent::CurrentActionType().value_or("null"));
    };
    ActionGenericEvent::AddListener(&first);

    ActionGenericEvent::Trigger("Spin", {}, false);

    EXPECT_EQ(journal, (Journal{"first:Spin", "current=Spin"}));
}

// An empty context is stored like any other, so the second trigger clears "fast" instead of
// leaving it beside the new action.
TEST_F(ActionGenericEventTest, EachTriggerReplacesBothActionAndContext) {
    ActionGenericEvent::Trigger("Spin", std::string("fast"), false);
    ActionGenericEvent::Trigger("Stop", {}, false);

    EXPECT_EQ(ActionGenericEvent::CurrentActionType(), "Stop");
    EXPECT_FALSE(ActionGenericEvent::CurrentContext().has_value());
}

// The nested dispatch runs to its end inside the first listener: both hear Inner with 2 before the
// second hears Outer with 1. Nothing puts the outer action back afterwards, so Inner stays the
// current one.
TEST_F(ActionGenericEventTest, LaterListenersKeepTheirArgumentsWhenAnEarlierOneTriggersAgain) {
    first.onTriggered = [](const std::string& action, const std::any&) {
        // The name check ends the recursion, since this hook also hears the Inner action it
        // triggers.
        if (action == "Outer") ActionGenericEvent::Trigger("Inner", 2, false);
    };
    ActionGenericEvent::AddListener(&first);
    ActionGenericEvent::AddListener(&second);

    ActionGenericEvent::Trigger("Outer", 1, false);

    EXPECT_EQ(journal, (Journal{"first:Outer:1", "first:Inner:2", "second:Inner:2", "second:Outer:1"}));
    EXPECT_EQ(ActionGenericEvent::CurrentActionType(), "Inner");
}

// The first listener makes its entry and then throws, so the second is not called. Action and
// context were recorded before the dispatch and stay; the debug line would follow the listeners,
// so it is missing even with the flag set.
TEST_F(ActionGenericEventTest, ListenerFailureEndsTheDispatchAndReachesTheCaller) {
    Engine::CaptureLogSink log;
    first.onTriggered = [](const std::string&, const std::any&) {
        throw std::runtime_error("listener failed");
    };
    ActionGenericEvent::AddListener(&first);
    ActionGenericEvent::AddListener(&second);

    EXPECT_THROW(ActionGenericEvent::Trigger("Spin", 5, true), std::runtime_error);

    EXPECT_EQ(journal, (Journal{"first:Spin:5"}));
    EXPECT_EQ(ActionGenericEvent::CurrentActionType(), "Spin");
    EXPECT_EQ(std::any_cast<int>(ActionGenericEvent::CurrentContext()), 5);
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
} // namespace Vantor::Core
