/*
 * Checks the typed reads that AssetReader offers over a JSON object. A field that is absent gives
 * the caller's fallback, while one that is present in the wrong shape throws an AssetError naming
 * the file and the path to the field. Readers for nested objects and array elements carry that
 * path on, so a fault deep in a document is still reported from its root. The tests cover good
 * values, fallbacks and nesting first, then a table of faults with their exact texts.
 */
#include "engine/assets/AssetReader.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using nlohmann::json;

// Serves only as the name in error texts; no test here opens such a file. The last test spells the
// name out, so the two must change together.
constexpr const char* File = "assets/Settings.json";

// Each fallback in the first half differs from the value in the document, so a read that wrongly
// fell back would show.
TEST(AssetReaderTest, ReadsPresentFieldsAndReturnsFallbacksForAbsentOnes) {
    const json document = json::parse(R"({
        "gameName": "Fendra", "lives": 5, "speed": 2.25, "music": false,
        "anchor": [0.25, 1], "gravity": [0, -20, 0.5], "tags": ["fast", "loud"]
    })");
    const AssetReader reader(document, File);

    EXPECT_EQ(reader.String("gameName", "Untitled"), "Fendra");
    EXPECT_EQ(reader.Int("lives", 3), 5);
    EXPECT_FLOAT_EQ(reader.Float("speed", 1.0f), 2.25f);
    EXPECT_FALSE(reader.Bool("music", true));
    // The whole number 1 in the array is accepted as a float, just as it would be for a single
    // number.
    EXPECT_EQ(reader.Vec2("anchor", {}), glm::vec2(0.25f, 1.0f));
    EXPECT_EQ(reader.Vec3("gravity", {}), glm::vec3(0.0f, -20.0f, 0.5f));
    EXPECT_EQ(reader.StringList("tags", {}), (std::vector<std::string>{"fast", "loud"}));

    // The same fields are asked of an empty object, and now each read must hand back exactly what
    // the caller passed in.
    const json empty = json::object();
    const AssetReader blank(empty, File);
    EXPECT_FALSE(blank.Has("gameName"));
    EXPECT_EQ(blank.String("gameName", "Untitled"), "Untitled");
    EXPECT_EQ(blank.Int("lives", 3), 3);
    EXPECT_FLOAT_EQ(blank.Float("speed", 1.5f), 1.5f);
    EXPECT_TRUE(blank.Bool("music", true));
    EXPECT_EQ(blank.Vec2("anchor", {1, 2}), glm::vec2(1, 2));
    EXPECT_EQ(blank.Vec3("gravity", {1, 2, 3}), glm::vec3(1, 2, 3));
    EXPECT_EQ(blank.StringList("tags", {"default"}), std::vector<std::string>{"default"});
}

// What counts is the value and not how it is written: 3.0 has no fraction and so is a valid
// integer. The negative number is the lowest a 32-bit int can hold, so it tests the edge of the
// range from inside.
TEST(AssetReaderTest, NumbersConvertBetweenIntegerAndFloatWhenNothingIsLost) {
    const json document = json::parse(R"({"whole": 3.0, "negative": -2147483648, "asFloat": 7})");
    const AssetReader reader(document, File);

    EXPECT_EQ(reader.Int("whole", 0), 3);
    // Written as a subtraction because 2147483648 does not fit an int, so the plain negative
    // literal would have a wider type.
    EXPECT_EQ(reader.Int("negative", 0), -2147483647 - 1);
    EXPECT_FLOAT_EQ(reader.Float("asFloat", 0.0f), 7.0f);
}

// Elements keep the order of the array, and a field missing from one element falls back for that
// element alone.
TEST(AssetReaderTest, NestedObjectsArraysAndKeys) {
    const json document = json::parse(R"({
        "menu": {"title": "Pause"},
        "states": [{"name": "idle"}, {"name": "run", "length": 12}],
        "costs": {"punch": 2, "kick": 3, "block": 1}
    })");
    const AssetReader reader(document, File);

    const AssetReader menu = reader.Object("menu");
    EXPECT_EQ(menu.String("title", ""), "Pause");
    EXPECT_EQ(menu.Int("columns", 2), 2);

    const std::vector<AssetReader> states = reader.Objects("states");
    // Stops the test on a wrong count, as the lines after it index into the vector.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].String("name", ""), "idle");
    EXPECT_EQ(states[0].Int("length", -1), -1);
    EXPECT_EQ(states[1].Int("length", -1), 12);

    const AssetReader costs = reader.Object("costs");
    // The keys come out sorted and not in the order of the document, since nlohmann::json keeps
    // the members of an object ordered by key.
    EXPECT_EQ(costs.Keys(), (std::vector<std::string>{"block", "kick", "punch"}));
    EXPECT_EQ(costs.Int("kick", 0), 3);

    // Absent arrays and objects are no fault either. The reader for an absent object has no keys
    // and answers with fallbacks, so a caller can read nested fields without first checking that
    // their parent exists.
    EXPECT_TRUE(reader.Objects("absent").empty());
    const AssetReader absent = reader.Object("absent");
    EXPECT_TRUE(absent.Keys().empty());
    EXPECT_EQ(absent.String("title", "Main"), "Main");
}

// One faulty document, the read that must refuse it and the text expected after the file's name.
// The label marks the row in a failure report.
struct FaultCase {
    const char* label;
    const char* document;
    std::function<void(const AssetReader&)> read;
    const char* message;
};

TEST(AssetReaderTest, FieldsOfTheWrongShapeThrowNamingFileAndFieldPath) {
    // Paths join names with dots and count elements from 0, so the third state's length is
    // "states[2].length". In the row for an absent object, Fail still reports "menu.columns", so
    // even a reader with nothing behind it knows its place. Fail is also how a caller reports a
    // value of the right type that makes no sense, such as a length of -1.
    const FaultCase cases[] = {
        {"string", R"({"gameName": 5})", [](const AssetReader& r) { r.String("gameName", ""); },
         R"(field "gameName": expected a string, got a number)"},
        {"null is not absent", R"({"gameName": null})",
         [](const AssetReader& r) { r.String("gameName", ""); },
         R"(field "gameName": expected a string, got null)"},
        {"int from string", R"({"lives": "3"})", [](const AssetReader& r) { r.Int("lives", 0); },
         R"(field "lives": expected an integer, got a string)"},
        {"int from fraction", R"({"lives": 2.5})", [](const AssetReader& r) { r.Int("lives", 0); },
         R"(field "lives": expected an integer, got 2.5)"},
        {"int too large", R"({"lives": 3000000000})", [](const AssetReader& r) { r.Int("lives", 0); },
         R"(field "lives": 3000000000 is out of range for an integer)"},
        {"int too small", R"({"lives": -3000000000})", [](const AssetReader& r) { r.Int("lives", 0); },
         R"(field "lives": -3000000000 is out of range for an integer)"},
        {"float from bool", R"({"speed": true})", [](const AssetReader& r) { r.Float("speed", 0); },
         R"(field "speed": expected a number, got a boolean)"},
        {"float too large", R"({"speed": 1e39})", [](const AssetReader& r) { r.Float("speed", 0); },
         R"(field "speed": 1e+39 is out of range for a float)"},
        {"bool from number", R"({"music": 1})", [](const AssetReader& r) { r.Bool("music", false); },
         R"(field "music": expected a boolean, got a number)"},
        {"vec2 too short", R"({"anchor": [1]})", [](const AssetReader& r) { r.Vec2("anchor", {}); },
         R"(field "anchor": expected an array of 2 numbers, got 1 element)"},
        {"vec3 too long", R"({"gravity": [0, 1, 2, 3]})", [](const AssetReader& r) { r.Vec3("gravity", {}); },
         R"(field "gravity": expected an array of 3 numbers, got 4 elements)"},
        {"vec3 from object", R"({"gravity": {"y": 1}})", [](const AssetReader& r) { r.Vec3("gravity", {}); },
         R"(field "gravity": expected an array of 3 numbers, got an object)"},
        {"vec3 element", R"({"gravity": [0, "down", 0]})",
         [](const AssetReader& r) { r.Vec3("gravity", {}); },
         R"(field "gravity[1]": expected a number, got a string)"},
        {"list from string", R"({"tags": "fast"})", [](const AssetReader& r) { r.StringList("tags", {}); },
         R"(field "tags": expected an array of strings, got a string)"},
        {"list element", R"({"tags": ["fast", 2]})", [](const AssetReader& r) { r.StringList("tags", {}); },
         R"(field "tags[1]": expected a string, got a number)"},
        {"object from number", R"({"menu": 3})", [](const AssetReader& r) { r.Object("menu"); },
         R"(field "menu": expected an object, got a number)"},
        {"objects from object", R"({"states": {}})", [](const AssetReader& r) { r.Objects("states"); },
         R"(field "states": expected an array of objects, got an object)"},
        {"objects element", R"({"states": [{}, 4]})", [](const AssetReader& r) { r.Objects("states"); },
         R"(field "states[1]": expected an object, got a number)"},
        {"nested field", R"({"menu": {"columns": "two"}})",
         [](const AssetReader& r) { r.Object("menu").Int("columns", 0); },
         R"(field "menu.columns": expected an integer, got a string)"},
        {"field of an element", R"({"states": [{"length": 1}, {}, {"length": "x"}]})",
         [](const AssetReader& r) { r.Objects("states")[2].Int("length", 0); },
         R"(field "states[2].length": expected an integer, got a string)"},
        {"field of an absent object", R"({})",
         [](const AssetReader& r) { r.Object("menu").Fail("columns", "odd"); },
         R"(field "menu.columns": odd)"},
        {"semantic fail", R"({"states": [{}, {"length": -1}]})",
         [](const AssetReader& r) { r.Objects("states")[1].Fail("length", "must be positive"); },
         R"(field "states[1].length": must be positive)"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.label);
        const json document = json::parse(c.document);
        const AssetReader reader(document, File);
        try {
            c.read(reader);
            // Reached only when the read returned normally. It records the failure and lets the
            // remaining rows run.
            ADD_FAILURE() << "no AssetError thrown";
        } catch (const AssetError& error) {
            // Compares the whole text, so any change to the wording, even "1 element" against "4
            // elements", has to be made in the table too.
            EXPECT_EQ(std::string(error.what()), std::string(File) + ": " + c.message);
        }
    }
}

// The constructor itself throws, before any field is asked for, so the text names the file but no
// field.
TEST(AssetReaderTest, RefusesADocumentThatIsNotAnObject) {
    const json document = json::parse("[1, 2]");
    try {
        const AssetReader reader(document, File);
        ADD_FAILURE() << "no AssetError thrown";
    } catch (const AssetError& error) {
        EXPECT_STREQ(error.what(), "assets/Settings.json: expected a JSON object, got an array");
    }
}

} // namespace
} // namespace Engine
