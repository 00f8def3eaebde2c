/*
 * Checks how an animator controller is read from JSON, both as a file loaded through Resources and
 * as a document handed straight to FromJson. A complete example file is read and its parameters,
 * states, events, bones and transitions compared. The fault table then damages a small valid
 * document one way per row and expects an AssetError with the exact field path and message. The
 * last test takes one of those faults through a file, where the caller gets null and a single
 * logged error instead of an exception.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimatorHash.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempFolder.h"

#include <cctype>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <ostream>

namespace {

using Engine::AnimatorConditionMode;
using Engine::AnimatorController;
using Engine::AnimatorParameterType;
using Engine::AnimatorTransition;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::StartsWith;

const std::filesystem::path DataFolder = Fendra::Testing::SourceTree() / "tests/engine/animation/data";

// The sound document each fault starts from, parsed afresh on every call so that edits never reach
// another test. The fault rows address it by position: parameters 0 to 2 are the float Speed, the
// bool Guard and the trigger Punch; state 0 is Idle, with one event and two Head keyframes; state
// 1 is Walk, with a clip length alone; the one transition has one condition. Moving or removing an
// entry here shifts the paths those rows expect.
json ValidController() {
    return json::parse(R"({
        "type": "AnimatorController",
        "parameters": [{"name": "Speed", "type": "float"}, {"name": "Guard", "type": "bool"},
                       {"name": "Punch", "type": "trigger"}],
        "states": [
            {"name": "Idle", "clip": {"length": 1, "bones": {"Head": [{"time": 0, "rotation": [0, 0, 0]},
                                                                      {"time": 0.5, "rotation": [0, 30, 0]}]}},
             "events": [{"time": 0.5, "message": "Step"}]},
            {"name": "Walk", "clip": {"length": 1}}
        ],
        "transitions": [{"from": "Idle", "to": "Walk",
                         "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]}]
    })");
}

class AnimatorControllerTest : public ::testing::Test {
protected:
    // Resources is reached through static calls, so what one test loaded is let go before the next
    // sets a root of its own. The destructor body runs while log still captures.
    ~AnimatorControllerTest() override { Engine::Resources::UnloadAll(); }

    Engine::CaptureLogSink log;
};

TEST_F(AnimatorControllerTest, TheExampleFighterControllerReadsInFull) {
    // The root has to be set before Load, which takes the name relative to it and without the
    // extension.
    Engine::Resources::SetRoot(DataFolder);
    const auto* fighter = Engine::Resources::Load<AnimatorController>("FighterController");
    // On failure the first captured line is shown, as it names the field that was refused.
    ASSERT_NE(fighter, nullptr) << (log.Lines().empty() ? "" : log.Lines().front().text);

    ASSERT_EQ(fighter->Parameters().size(), 4u);
    EXPECT_EQ(fighter->Parameters()[0].type, AnimatorParameterType::Trigger);
    EXPECT_EQ(fighter->Parameters()[3].name, "DodgeSpeed");
    EXPECT_EQ(fighter->Parameters()[3].defaultValue, 1.0f);
    // Found by hash, answered by index: Guarding is the third parameter, so 2.
    EXPECT_EQ(fighter->FindParameter(Engine::AnimatorHash("Guarding")), 2);

    ASSERT_EQ(fighter->States().size(), 4u);
    // Both sides are indexes into States().
    EXPECT_EQ(fighter->EntryState(), fighter->FindState(Engine::AnimatorHash("Idle")));
    const Engine::AnimatorState& punch = fighter->States()[1];
    EXPECT_EQ(punch.name, "Punch Right");
    EXPECT_FALSE(punch.clip.loop);
    EXPECT_EQ(punch.clip.length, 0.5f);
    ASSERT_EQ(punch.events.size(), 2u);
    EXPECT_EQ(punch.events[0].message, "Swing") << "events are kept in time order";
    // any_cast wants the exact stored type and throws on another, so these lines also prove that
    // string, float and int arguments keep their kinds: the second event's 10 is a float, the next
    // state's 1 an int.
    EXPECT_EQ(std::any_cast<std::string>(punch.events[0].argument), "right");
    EXPECT_EQ(std::any_cast<float>(punch.events[1].argument), 10.0f);
    EXPECT_EQ(std::any_cast<int>(fighter->States()[2].events[0].argument), 1);
    EXPECT_TRUE(fighter->ListsHook(Engine::AnimatorHash("EnemyAttackAnimation")));
    // An index into Parameters(), here the DodgeSpeed checked above.
    EXPECT_EQ(fighter->States()[2].speedParameter, 3);
    EXPECT_THAT(fighter->BoneNames(), ElementsAre("HandLeft", "HandRight", "Torso", "Head"));

    ASSERT_EQ(fighter->Transitions().size(), 6u);
    // Transitions are kept in one list, and the states hold indexes into it: 0 belongs to Any
    // State, 1 and 2 to the first state.
    EXPECT_THAT(fighter->AnyStateTransitions(), ElementsAre(0));
    EXPECT_THAT(fighter->States()[0].transitions, ElementsAre(1, 2)) << "a state's own, in file order";
    // The last of the six, so the size asserted above keeps this index in range.
    const AnimatorTransition& back = fighter->Transitions()[5];
    EXPECT_TRUE(back.hasExitTime);
    EXPECT_EQ(back.exitTime, 1.0f) << "the default exit time";
    EXPECT_EQ(back.duration, 0.4f);
    EXPECT_EQ(fighter->Transitions()[3].conditions[0].mode, AnimatorConditionMode::False);
    // A sound file must load without even a warning.
    EXPECT_TRUE(log.Lines().empty());
}

// One way to spoil the valid document: what labels the row and becomes its test name, change makes
// the edit, and field and message are the two parts of the error expected for it.
struct Fault {
    const char* what;
    std::function<void(json&)> change;
    std::string field;
    std::string message;
};

// Names the row in test listings, instead of its bytes.
void PrintTo(const Fault& row, std::ostream* out) { *out << row.what; }

// Needs neither the log nor the unloading of the other fixture, since FromJson is given its
// document directly.
class AnimatorControllerFaultTest : public ::testing::TestWithParam<Fault> {};

TEST_P(AnimatorControllerFaultTest, IsRefusedNamingTheField) {
    json document = ValidController();
    GetParam().change(document);
    try {
        // The file name serves the error text alone here; no such file is read.
        AnimatorController::FromJson("Fighter.json", document);
        FAIL() << "read without an error";
    } catch (const Engine::AssetError& error) {
        // Compared whole, so a changed wording or path breaks the row. An exception of another
        // type is not caught here and fails the test through GoogleTest.
        EXPECT_EQ(std::string(error.what()),
                  "Fighter.json: field \"" + GetParam().field + "\": " + GetParam().message);
    }
}

// Returns a reference into the document, so an assignment or erase through it changes the caller's
// copy; so does Condition.
json& Transition(json& document) { return document["transitions"][0]; }
json& Condition(json& document) { return Transition(document)["conditions"][0]; }

// Each row should leave one fault only, or the error could name another field. Some sit right on a
// limit: a second keyframe at 0 equals the first one's time and is refused, so times must strictly
// rise. Event times are normalized, so 1.5 is past the end whatever the clip's length, while the
// keyframe at 2 is too late because Idle's clip lasts 1.
INSTANTIATE_TEST_SUITE_P(
    Faults, AnimatorControllerFaultTest,
    ::testing::Values(
        Fault{"unknown target", [](json& d) { Transition(d)["to"] = "Run"; }, "transitions[0].to",
              "no state named \"Run\""},
        Fault{"unknown source", [](json& d) { Transition(d)["from"] = "Jump"; }, "transitions[0].from",
              "no state named \"Jump\""},
        Fault{"missing source", [](json& d) { Transition(d).erase("from"); }, "transitions[0].from",
              "missing"},
        Fault{"unknown parameter", [](json& d) { Condition(d)["parameter"] = "Sped"; },
              "transitions[0].conditions[0].parameter", "no parameter named \"Sped\""},
        Fault{"bool mode on a float", [](json& d) { Condition(d)["mode"] = "true"; },
              "transitions[0].conditions[0].mode",
              "a float condition is \"greater\" or \"less\", got \"true\""},
        Fault{"float mode on a bool",
              [](json& d) {
                  // Replaces the whole condition: the threshold is kept, so the mode is what gets
                  // reported although a bool takes no threshold either.
                  Condition(d) = {{"parameter", "Guard"}, {"mode", "greater"}, {"threshold", 1}};
              },
              "transitions[0].conditions[0].mode",
              "a bool condition is \"true\" or \"false\", got \"greater\""},
        Fault{"false on a trigger",
              [](json& d) {
                  // Replaced whole, which also removes the threshold a trigger would not take.
                  Condition(d) = {{"parameter", "Punch"}, {"mode", "false"}};
              },
              "transitions[0].conditions[0].mode",
              "a trigger condition is \"true\" or omitted, got \"false\""},
        Fault{"missing threshold", [](json& d) { Condition(d).erase("threshold"); },
              "transitions[0].conditions[0].threshold", "missing"},
        Fault{"threshold on a bool",
              [](json& d) {
                  // "true" suits a bool, which leaves the threshold as the only thing wrong.
                  Condition(d) = {{"parameter", "Guard"}, {"mode", "true"}, {"threshold", 1}};
              },
              "transitions[0].conditions[0].threshold", "only float conditions compare with a threshold"},
        Fault{"neither conditions nor exit time", [](json& d) { Transition(d).erase("conditions"); },
              "transitions[0].conditions",
              "a transition needs conditions or an exit time, or it would go every frame"},
        Fault{"exit time without hasExitTime", [](json& d) { Transition(d)["exitTime"] = 0.5; },
              "transitions[0].exitTime", "is set but \"hasExitTime\" is not true"},
        Fault{"exit time from Any State",
              [](json& d) {
                  // The source is valid and the condition stays, so only the exit time is at
                  // fault.
                  Transition(d)["from"] = "Any State";
                  Transition(d)["hasExitTime"] = true;
              },
              "transitions[0].hasExitTime", "a transition from \"Any State\" has no exit time"},
        Fault{"negative duration", [](json& d) { Transition(d)["duration"] = -0.1; },
              "transitions[0].duration", "must be 0 or more"},
        Fault{"duration not a number", [](json& d) { Transition(d)["duration"] = "fast"; },
              "transitions[0].duration", "expected a number, got a string"},
        Fault{"no states", [](json& d) { d["states"] = json::array(); }, "states",
              "a controller needs at least one state"},
        Fault{"missing clip", [](json& d) { d["states"][1].erase("clip"); }, "states[1].clip", "missing"},
        Fault{"zero length", [](json& d) { d["states"][1]["clip"]["length"] = 0; }, "states[1].clip.length",
              "must be more than 0 seconds"},
        Fault{"missing length", [](json& d) { d["states"][1]["clip"].erase("length"); },
              "states[1].clip.length", "missing"},
        Fault{"state named twice", [](json& d) { d["states"][1]["name"] = "Idle"; }, "states[1].name",
              "\"Idle\" is used twice"},
        Fault{"names sharing a hash",
              [](json& d) {
                  // Two different names with one hash. States are looked up by hash, so the second
                  // could not be told from the first.
                  d["states"][0]["name"] = "glbvs";
                  d["states"][1]["name"] = "yacxa";
                  // The transition names Idle and Walk, which no longer exist; left in, it would
                  // be a second fault.
                  d["transitions"] = json::array();
              },
              "states[1].name", "\"yacxa\" has the same hash as \"glbvs\"; rename one"},
        Fault{"state named Any State", [](json& d) { d["states"][1]["name"] = "Any State"; },
              "states[1].name", "\"Any State\" is taken by transitions"},
        Fault{"unknown entry", [](json& d) { d["entry"] = "Sleep"; }, "entry", "no state named \"Sleep\""},
        Fault{"negative speed", [](json& d) { d["states"][0]["speed"] = -1; }, "states[0].speed",
              "must be 0 or more"},
        Fault{"speed parameter not a float", [](json& d) { d["states"][0]["speedParameter"] = "Guard"; },
              "states[0].speedParameter", "\"Guard\" is not a float parameter"},
        Fault{"unknown speed parameter", [](json& d) { d["states"][0]["speedParameter"] = "Rate"; },
              "states[0].speedParameter", "no parameter named \"Rate\""},
        Fault{"event past the end", [](json& d) { d["states"][0]["events"][0]["time"] = 1.5; },
              "states[0].events[0].time", "must be from 0 to 1 (normalized)"},
        Fault{"event without a message", [](json& d) { d["states"][0]["events"][0].erase("message"); },
              "states[0].events[0].message", "missing"},
        Fault{"event with two arguments",
              [](json& d) {
                  // Either argument alone would be fine; the error is expected at "int", not at
                  // "float".
                  d["states"][0]["events"][0]["float"] = 1;
                  d["states"][0]["events"][0]["int"] = 2;
              },
              "states[0].events[0].int", "an event takes at most one of \"float\", \"int\" and \"string\""},
        Fault{"int argument not whole", [](json& d) { d["states"][0]["events"][0]["int"] = 2.5; },
              "states[0].events[0].int", "expected an integer, got 2.5"},
        Fault{"unknown parameter type", [](json& d) { d["parameters"][0]["type"] = "int"; },
              "parameters[0].type", "expected \"float\", \"bool\" or \"trigger\", got \"int\""},
        Fault{"parameter named twice", [](json& d) { d["parameters"][1]["name"] = "Speed"; },
              "parameters[1].name", "\"Speed\" is used twice"},
        Fault{"trigger with a default", [](json& d) { d["parameters"][2]["default"] = true; },
              "parameters[2].default", "a trigger starts unset and takes no default"},
        Fault{"bool default not a bool", [](json& d) { d["parameters"][1]["default"] = 1; },
              "parameters[1].default", "expected a boolean, got a number"},
        Fault{"keyframes out of order",
              [](json& d) { d["states"][0]["clip"]["bones"]["Head"][1]["time"] = 0; },
              "states[0].clip.bones.Head[1].time", "must be later than the keyframe before"},
        Fault{"keyframe past the end",
              [](json& d) { d["states"][0]["clip"]["bones"]["Head"][1]["time"] = 2; },
              "states[0].clip.bones.Head[1].time", "must be from 0 to the clip's length"},
        Fault{"keyframe setting nothing",
              [](json& d) { d["states"][0]["clip"]["bones"]["Head"][1].erase("rotation"); },
              "states[0].clip.bones.Head[1].time",
              "the keyframe sets none of \"position\", \"rotation\" and \"scale\""},
        Fault{"rotation of two numbers",
              [](json& d) { d["states"][0]["clip"]["bones"]["Head"][1]["rotation"] = {0, 1}; },
              "states[0].clip.bones.Head[1].rotation", "expected an array of 3 numbers, got 2 elements"},
        Fault{"bone without keyframes",
              [](json& d) { d["states"][0]["clip"]["bones"]["Head"] = json::array(); },
              "states[0].clip.bones.Head", "a bone needs at least one keyframe"}),
    [](const ::testing::TestParamInfo<Fault>& info) {
        // GoogleTest takes only letters, digits and underscores in a test name, so "state named
        // Any State" becomes "state_named_Any_State". The names must stay distinct after this, so
        // two labels may not differ in punctuation alone.
        std::string name = info.param.what;
        for (char& c : name) {
            // The cast matters because isalnum is undefined for a negative char.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST_F(AnimatorControllerTest, ABadFileLoadsAsNothingWithOneLineNamingTheFileAndField) {
    const Fendra::Testing::TempFolder folder;
    json document = ValidController();
    // The same edit as the "unknown target" row, so the two ways of reading can be compared.
    Transition(document)["to"] = "Run";
    // Write gives back the file's path, which the logged line is expected to begin with.
    const auto file = folder.Write("Broken.json", document.dump());
    Engine::Resources::SetRoot(folder.Path());

    EXPECT_EQ(Engine::Resources::Load<AnimatorController>("Broken"), nullptr);
    // Asserted before the line is indexed, and exact: a second message about the same failure
    // would fail here.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    // Only the beginning is fixed, so the line may go on after the reason. Unlike in the fault
    // table, the file appears with its full path.
    EXPECT_THAT(log.Lines()[0].text,
                StartsWith(file.string() + ": field \"transitions[0].to\": no state named \"Run\""));
}

} // namespace
