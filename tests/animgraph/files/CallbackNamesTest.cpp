// Callback actions in graph files: the reader refuses an action outside the fixed set, and the check
// holds each sound, menu, object and message against the names the game answers, naming the file, the
// node and the field.

#include "animgraph/files/CallbackNames.h"

#include "animgraph/files/GraphCheck.h"
#include "animgraph/files/GraphFile.h"
#include "engine/log/Debug.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Shared by the graph and the expected error prefix, so the two cannot drift apart.
constexpr const char* NodeId = "c1";

// A graph of one event-callback node with these actions.
json GraphWith(const json& actions) {
    // In nlohmann's brace syntax a list of pairs that each start with a string becomes an object,
    // and other lists become arrays. The extra braces after "nodes" therefore make an array of one
    // object, and the empty link list has to be spelled json::array().
    return {
        {"type", "AnimationGraph"},
        {"setAutoActiveOnPlay", true},
        {"currentSelectedID", ""},
        {"nodes",
         {{{"kind", "EventCallbackNode"},
           {"nodeName", "Callback"},
           {"id", NodeId},
           {"nodePosition", {0.0, 0.0}},
           {"enterPort",
            {{"portName", "Enter"}, {"id", "p1"}, {"capacity", "Multi"}, {"connectedData", json::array()}}},
           {"onEnterEvent", actions}}}}};
}

// Turns the reader's exception into a plain string that can be compared. A graph that is accepted
// gives "(read)", so a missing refusal shows up as a readable mismatch.
std::string Refusal(const json& actions) {
    std::vector<std::string> problems;
    try {
        Kinetra::Files::ReadGraph(GraphWith(actions), "g.json", problems);
    } catch (const Kinetra::Files::GraphError& error) {
        return error.what();
    }
    return "(read)";
}

// The part that the expected messages share; each case adds only the field and the complaint.
const std::string Node = R"(g.json: node "c1" (Event Callback): )";

TEST(CallbackNamesTest, AnActionOutsideTheSetOrMissingOrWithAStrayFieldIsRefusedNamingTheField) {
    // Indices in the field names count from zero. In the first case a sound action comes before
    // the bad one, so the error must say onEnterEvent[1] and not merely point at the list.
    const std::pair<json, std::string> cases[] = {
        {json::parse(R"([{"action": "PlaySound", "sound": "Coins"}, {"action": "Explode"}])"),
         R"(field "onEnterEvent[1].action": no callback action is named "Explode"; the actions are "PlaySound", )"
         R"("PlayHaptic", "OpenMenu", "CloseMenu", "SendMessage", "Log")"},
        {json::parse(R"([{"action": "PlayHaptic", "preset": "Rumble"}])"),
         R"(field "onEnterEvent[0].preset": no haptic preset is named "Rumble"; the presets are "Warning", "LightImpact")"},
        {json::parse(R"([{"action": "OpenMenu"}])"), R"(field "onEnterEvent[0].menu": missing)"},
        {json::parse(R"([{"action": "SendMessage", "message": "Burst"}])"),
         R"(field "onEnterEvent[0].path": missing)"},
        {json::parse(R"([{"action": "CloseMenu", "menu": "Pause", "sound": "Coins"}])"),
         R"(field "onEnterEvent[0].sound": unknown field)"},
        {json::parse(R"(["OnShown"])"), R"(field "onEnterEvent[0]": expected an object, got a string)"},
    };
    for (const auto& [actions, error] : cases) EXPECT_EQ(Refusal(actions), Node + error) << actions.dump();
}

TEST(CallbackNamesTest, EveryActionOfTheSetReadsBackToTheSameText) {
    // The ordered type keeps keys as typed, which gives the expected text its order. GraphWith
    // takes a plain json, which sorts keys, so the reader meets "message" before "path"; the
    // "path" before "message" in the output must come from the writer.
    const auto actions = nlohmann::ordered_json::parse(R"([
        {"action": "PlaySound", "sound": "Coins"}, {"action": "PlayHaptic", "preset": "Warning"},
        {"action": "OpenMenu", "menu": "Settings"}, {"action": "CloseMenu", "menu": "Pause"},
        {"action": "SendMessage", "path": "Interface/Menus/Win/Coin Burst", "message": "Burst"},
        {"action": "Log", "text": ""}])");
    std::vector<std::string> problems;
    const auto graph = Kinetra::Files::ReadGraph(GraphWith(actions), "g.json", problems);
    // Compares text rather than values, so key order counts too, and an empty log text must
    // survive.
    EXPECT_EQ(Kinetra::Files::WriteGraph(graph)["nodes"][0]["onEnterEvent"].dump(), actions.dump());
}

TEST(CallbackNamesTest, TheCheckNamesEachSoundMenuObjectAndMessageTheGameDoesNotAnswer) {
    // Only the names entered here are known: one sound, one menu, and one object with the single
    // message it takes.
    Kinetra::Files::CallbackNames names;
    names.sounds = {"Coins"};
    names.menus = {"Pause"};
    names.objects["Interface/Menus/Win/Coin Burst"] = {"Burst"};
    const json actions = json::parse(R"([
        {"action": "PlaySound", "sound": "Coins"}, {"action": "PlaySound", "sound": "Gong"},
        {"action": "OpenMenu", "menu": "Pause"}, {"action": "CloseMenu", "menu": "Shop"},
        {"action": "SendMessage", "path": "Interface/Menus/Win/Coin Burst", "message": "Burst"},
        {"action": "SendMessage", "path": "Interface/Menus/Win/Coin Burst", "message": "Spin"},
        {"action": "SendMessage", "path": "Interface/Nowhere", "message": "Burst"},
        {"action": "PlayHaptic", "preset": "Warning"}, {"action": "Log", "text": "hi"}])");
    std::vector<std::string> problems;
    const auto graph = Kinetra::Files::ReadGraph(GraphWith(actions), "g.json", problems);
    // Unlike the reader, which stops at its first error, the check returns its findings as a list
    // in action order. Actions 0, 2 and 4 use known names, and 7 and 8 pass although nothing in
    // names covers them. Action 6 gives one entry for its unknown path and none for its message.
    EXPECT_EQ(
        Kinetra::Files::CheckCallbackNames(graph, "g.json", names),
        (std::vector<std::string>{
            Node + R"(field "onEnterEvent[1].sound": no sound is named "Gong")",
            Node + R"(field "onEnterEvent[3].menu": no menu is named "Shop")",
            Node +
                R"(field "onEnterEvent[5].message": "Interface/Menus/Win/Coin Burst" takes no message "Spin")",
            Node +
                R"(field "onEnterEvent[6].path": no object that takes messages has the path "Interface/Nowhere")",
        }));
}

TEST(CallbackNamesTest, ANamesFileReadsBackAsWrittenAndAStrayKeyIsWarnedOf) {
    Fendra::Testing::TempFolder folder;
    Kinetra::Files::CallbackNames names;
    names.sounds = {"Coins", "Stun"};
    names.menus = {"Pause"};
    names.objects["Arena/Banner"] = {"Wave", "Drop"};
    json written = Kinetra::Files::WriteCallbackNames(names);
    // Adds a key one letter short of the real "sounds", which stays in place, so the load can
    // still give back equal names while warning of the stray key.
    written["sound"] = json::array();
    const auto file = folder.Write("Names.json", written.dump());
    // Must exist before the load, or the warning would go by uncaptured.
    Engine::CaptureLogSink log;
    EXPECT_EQ(Kinetra::Files::LoadCallbackNames(file), names);
    EXPECT_TRUE(log.Contains(file.string() + R"(: unknown field "sound", ignored; did you mean `sounds`?)"));
}

} // namespace
