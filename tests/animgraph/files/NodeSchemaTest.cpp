// The node kinds as an editor learns them: every field a kind keeps in a file is described, in the
// file's order, with the input its value needs, and the default node given for each kind is one the
// graph reader takes.

#include "animgraph/files/NodeSchema.h"

#include "animgraph/files/GraphFile.h"
#include "animgraph/files/NodeKinds.h"
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Kinetra;
using nlohmann::json;
using ordered = nlohmann::ordered_json;

// Built on the first call and kept until the program ends, so the references that `KindSchema` and
// `FieldOf` return into it stay valid. It is const, so a lookup by key cannot add a missing entry;
// the key has to be there.
const ordered& Schema() {
    static const ordered schema = Files::NodeKindSchema();
    return schema;
}

// Searches the kinds in order and throws when none matches, so a misspelt kind fails the test that
// asked for it instead of yielding a reference to nothing.
const ordered& KindSchema(std::string_view kind) {
    for (const ordered& entry : Schema()["kinds"]) {
        if (entry["kind"] == kind) return entry;
    }
    throw std::out_of_range(std::string(kind));
}

// Finds the kind first and then the field within it. `FieldOf("ScaleTween", "to")` goes through
// the fields of the "ScaleTween" entry only, so kinds may share field names.
const ordered& FieldOf(std::string_view kind, std::string_view field) {
    for (const ordered& entry : KindSchema(kind)["fields"]) {
        if (entry["field"] == field) return entry;
    }
    throw std::out_of_range(std::string(field));
}

TEST(NodeSchemaTest, EveryKindDescribesEveryFieldOfItsNodeInTheFilesOrder) {
    ASSERT_EQ(Schema()["kinds"].size(), Files::NodeKindNames().size());
    for (const ordered& kind : Schema()["kinds"]) {
        SCOPED_TRACE(kind["kind"].get<std::string>());
        // `described` comes from the schema's field list and `written` from the keys of the
        // default node. Both keep their order because `ordered_json` holds keys as they were
        // inserted; plain `json` would sort them and hide a field out of place.
        std::vector<std::string> described;
        for (const ordered& field : kind["fields"]) described.push_back(field["field"]);
        std::vector<std::string> written;
        for (const auto& [key, value] : kind["node"].items()) {
            // "kind" says which node this is and is not one of its fields, so the schema does not
            // describe it.
            if (key != "kind") written.push_back(key);
        }
        EXPECT_EQ(described, written);
    }
}

TEST(NodeSchemaTest, TheDefaultNodesMakeAGraphTheReaderTakes) {
    // "nodes" is left out here: the first `push_back` below finds a null value and turns it into
    // an array.
    json document = {{"type", "AnimationGraph"}, {"setAutoActiveOnPlay", true}, {"currentSelectedID", ""}};
    for (const ordered& kind : Schema()["kinds"])
        document["nodes"].push_back(json::parse(kind["node"].dump()));
    std::vector<std::string> problems;
    const Core::AnimationGraph graph = Files::ReadGraph(document, "every-kind.json", problems);
    EXPECT_EQ(graph.nodes.size(), Files::NodeKindNames().size());
    EXPECT_TRUE(problems.empty());
}

// `expected` is the whole entry for the field, not just the keys of interest, so an extra key in
// the schema fails the case too.
struct DescribedField {
    const char* kind;
    const char* field;
    ordered expected;
};

TEST(NodeSchemaTest, FieldsAreDescribedByTheInputTheirValuesNeed) {
    const DescribedField cases[] = {
        {"DelayNode", "duration", {{"field", "duration"}, {"type", "number"}}},
        {"CanvasGroupFadeTween", "ease", {{"field", "ease"}, {"type", "ease"}, {"section", "Settings"}}},
        {"CanvasGroupFadeTween",
         "loopType",
         {{"field", "loopType"},
          {"type", "choice"},
          {"names", {"Restart", "Yoyo", "Incremental"}},
          {"section", "Loop"}}},
        {"CanvasGroupFadeTween", "loopCount", {{"field", "loopCount"}, {"type", "int"}, {"section", "Loop"}}},
        {"GraphicColorTween", "from", {{"field", "from"}, {"type", "color"}}},
        {"ScaleTween", "to", {{"field", "to"}, {"type", "vector"}, {"size", 3}}},
        {"EventCallbackNode", "onEnterEvent", {{"field", "onEnterEvent"}, {"type", "actions"}}},
        {"AnimationGroupNode",
         "enterPort",
         {{"field", "enterPort"},
          {"type", "port"},
          {"portName", "Enter"},
          {"capacity", "Multi"},
          {"direction", "output"},
          {"main", true}}},
        {"ScaleTween",
         "enterPort",
         {{"field", "enterPort"},
          {"type", "port"},
          {"portName", ""},
          {"capacity", "Multi"},
          {"direction", "input"},
          {"main", false}}},
        {"ScaleTween",
         "completePort",
         {{"field", "completePort"},
          {"type", "port"},
          {"portName", "Complete"},
          {"capacity", "Multi"},
          {"direction", "output"},
          {"main", true}}},
    };
    for (const DescribedField& described : cases) {
        SCOPED_TRACE(std::string(described.kind) + "." + described.field);
        // A copy, since the erase below must not touch the schema that all the tests share.
        // Erasing a key that is absent does nothing.
        ordered field = FieldOf(described.kind, described.field);
        // Sections are checked where the case names one.
        if (!described.expected.contains("section")) field.erase("section");
        EXPECT_EQ(field, described.expected);
    }
    // The target is checked key by key, so its entry may hold further keys without failing here.
    const ordered& target = FieldOf("GraphicColorTween", "target");
    EXPECT_EQ(target["type"], "target");
    EXPECT_EQ(target["component"], "Graphic");
}

TEST(NodeSchemaTest, TheNamesAFieldMayTakeAreTheEnginesAndTheGraphReadersOwn) {
    EXPECT_EQ(Schema()["eases"].size(), static_cast<std::size_t>(Engine::EaseCount));
    EXPECT_EQ(Schema()["eases"][0], "Linear");
    // nlohmann makes an object only of a list whose elements are all pairs beginning with a
    // string. Two plain strings therefore make an array.
    EXPECT_EQ(Schema()["hapticPresets"], ordered({"Warning", "LightImpact"}));
    const ordered& actions = Schema()["actions"];
    // This has to stop the test on failure, because the lines below index up to 5 and reading a
    // const array past its end is undefined. The positions count as well: "SendMessage" is fifth
    // and "Log" sixth.
    ASSERT_EQ(actions.size(), 6u);
    EXPECT_EQ(actions[4], ordered({{"action", "SendMessage"}, {"fields", {"path", "message"}}}));
    EXPECT_EQ(actions[5], ordered({{"action", "Log"}, {"fields", {"text"}}}));
}

} // namespace
