/*
 * Runs short input scripts through a ScriptedInputSource and compares the events that each poll
 * hands over. A script's text is parsed into timed entries, the source takes them over, and the
 * test then polls with times it chooses itself, so no real clock is involved. The source remembers
 * what it has delivered and which releases it still owes, so the order of the polls within a test
 * matters.
 */
#include "engine/input/ScriptedInputSource.h"

#include "engine/input/InputScript.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
namespace {

ScriptedInputSource SourceFor(std::string_view script) {
    ScriptParseResult parsed = ParseInputScript(script);
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return void.
    // The message is built only when the check fails, that is, when there is an error to
    // dereference.
    EXPECT_FALSE(parsed.error) << DescribeScriptError(*parsed.error);
    return ScriptedInputSource(std::move(parsed.entries));
}

// "key_down A", "pointer_up 1,2#0": enough to compare what a poll handed over, and readable on failure.
std::vector<std::string> Describe(const std::vector<InputEvent>& events) {
    std::vector<std::string> lines;
    for (const InputEvent& event : events) {
        std::string line(InputEventTypeName(event.type));
        if (event.key != KeyCode::None) line += " " + std::string(KeyCodeName(event.key));
        if (event.type == InputEventType::PointerDown || event.type == InputEventType::PointerUp ||
            event.type == InputEventType::PointerMove) {
            // The casts drop fractions, so 1.9 would print as 1; the scripts here use whole
            // positions.
            line += " " + std::to_string(static_cast<int>(event.position.x)) + "," +
                    std::to_string(static_cast<int>(event.position.y)) + "#" +
                    std::to_string(event.pointerId);
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Poll(ScriptedInputSource& source, double time) {
    // A fresh list for each call, so the result holds only what this poll added.
    std::vector<InputEvent> events;
    source.Poll(time, events);
    return Describe(events);
}

using Events = std::vector<std::string>;

TEST(ScriptedInputSource, DeliversAnEntryOnThePollThatReachesItsTime) {
    ScriptedInputSource source = SourceFor("0 key down A\n0.5 key down B\n0.5 key up A\n1 quit\n");
    EXPECT_EQ(Poll(source, 0.0), Events{"key_down A"});
    EXPECT_EQ(Poll(source, 0.4999), Events{});
    EXPECT_EQ(Poll(source, 0.5), (Events{"key_down B", "key_up A"}));
    // The same time again gives nothing, because an entry is handed over once. The quit at 1 is
    // still to come, so the source is not finished.
    EXPECT_EQ(Poll(source, 0.5), Events{});
    EXPECT_FALSE(source.Finished());
    EXPECT_EQ(Poll(source, 1.0), Events{"quit"});
    EXPECT_TRUE(source.Finished());
}

TEST(ScriptedInputSource, HandsOverEverythingOverdueInScriptOrder) {
    ScriptedInputSource source = SourceFor("0.1 key down A\n0.2 pointer down 1 2\n0.3 focus lost\n4 quit\n");
    // Three entries are overdue at 3.0, while the quit at 4 has to wait. A pointer line that names
    // no finger reports finger 0.
    EXPECT_EQ(Poll(source, 3.0), (Events{"key_down A", "pointer_down 1,2#0", "focus_lost"}));
    EXPECT_EQ(Poll(source, 5.0), Events{"quit"});
}

TEST(ScriptedInputSource, PressAndTapReleaseOnTheNextPollBeforeNewEvents) {
    ScriptedInputSource source = SourceFor("1 press Space\n1 tap 10 20 finger 1\n2 key down A\n");
    EXPECT_EQ(Poll(source, 1.0), (Events{"key_down Space", "pointer_down 10,20#1"}));
    // Both releases have been owed since the poll at 1.0 and go out ahead of the key due at 2.0.
    // The tap's release repeats its position and finger.
    EXPECT_EQ(Poll(source, 2.0), (Events{"key_up Space", "pointer_up 10,20#1", "key_down A"}));
    EXPECT_TRUE(source.Finished());
}

TEST(ScriptedInputSource, ReleaseWaitsForTheNextPollEvenWhenItComesAtTheSameTime) {
    ScriptedInputSource source = SourceFor("1 press Return\n");
    EXPECT_EQ(Poll(source, 1.0), Events{"key_down Return"});
    // The script is used up, but a release is still owed, and that keeps the source unfinished.
    EXPECT_FALSE(source.Finished());
    EXPECT_EQ(Poll(source, 1.0), Events{"key_up Return"});
    EXPECT_TRUE(source.Finished());
    EXPECT_EQ(Poll(source, 9.0), Events{});
}

TEST(ScriptedInputSource, ReleaseComesBeforeLaterEntriesThatArrivedInTheSamePollAsThePress) {
    ScriptedInputSource source = SourceFor("1 press A\n1.5 press B\n");
    // Both presses are overdue at 2.0 and come together, although A's is half a second older; A's
    // release is not squeezed in between them.
    EXPECT_EQ(Poll(source, 2.0), (Events{"key_down A", "key_down B"}));
    EXPECT_EQ(Poll(source, 2.1), (Events{"key_up A", "key_up B"}));
}

TEST(ScriptedInputSource, AppendsToTheEventsAlreadyCollected) {
    ScriptedInputSource source = SourceFor("0 key down A\n");
    std::vector<InputEvent> events(1, InputEvent{.type = InputEventType::FocusGained});
    source.Poll(0.0, events);
    EXPECT_EQ(Describe(events), (Events{"focus_gained", "key_down A"}));
}

TEST(ScriptedInputSource, OrdersHandBuiltEntriesByTimeKeepingTies) {
    std::vector<ScriptEntry> entries{
        {.time = 2.0, .event = {.type = InputEventType::Quit}},
        {.time = 1.0, .event = {.type = InputEventType::KeyDown, .key = KeyCode::B}},
        {.time = 1.0, .event = {.type = InputEventType::KeyDown, .key = KeyCode::A}},
    };
    ScriptedInputSource source(std::move(entries));
    // The end time is the latest time, 2.0, even though that entry stands first in the list.
    EXPECT_EQ(source.EndTime(), 2.0);
    EXPECT_EQ(Poll(source, 1.0), (Events{"key_down B", "key_down A"}));
    EXPECT_EQ(Poll(source, 2.0), Events{"quit"});
}

TEST(ScriptedInputSource, AnEmptyScriptIsFinishedAtOnce) {
    ScriptedInputSource source({});
    EXPECT_TRUE(source.Finished());
    EXPECT_EQ(source.EndTime(), 0.0);
    EXPECT_EQ(Poll(source, 0.0), Events{});
}

} // namespace
} // namespace Engine
