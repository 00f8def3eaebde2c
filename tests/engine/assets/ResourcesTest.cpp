/*
 * Checks how Resources finds JSON files under a root folder by their stem, turns them into typed
 * assets and keeps them until UnloadAll. TestSettings stands for a typical asset, with plain,
 * nested, listed and keyed fields and a link to another asset. Resources is reached through static
 * calls, so its state is shared between tests; the fixture gives each one its own folder as root
 * and unloads everything afterwards. Results are judged by the pointer Load returns together with
 * the lines logged on the way.
 */
#include "engine/assets/Resources.h"

#include "engine/log/Debug.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <map>

namespace Engine {
namespace {

struct Move {
    std::string name;
    int frames = 0;
};

// The initial values of the members double as the defaults of the file format, because Read passes
// each member as its own fallback. AssetType is the text a file must carry in its "type" field to
// load as this class.
class TestSettings : public DataAsset {
public:
    static constexpr std::string_view AssetType = "TestSettings";

    std::string gameName = "Untitled";
    int lives = 3;
    float speed = 1.5f;
    bool music = true;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    std::vector<std::string> tags{"default"};
    std::string menuTitle = "Main";
    int menuColumns = 2;
    std::vector<Move> moves;
    std::map<std::string, int> costs;
    // Points to an asset that Resources keeps, so it is not deleted here and must not be used
    // after UnloadAll.
    TestSettings* next = nullptr;

protected:
    void Read(const AssetReader& reader) override {
        gameName = reader.String("gameName", gameName);
        lives = reader.Int("lives", lives);
        speed = reader.Float("speed", speed);
        // Fail throws, which ends Read at once; Load then logs the error and returns null.
        if (speed <= 0.0f) reader.Fail("speed", "must be positive");
        music = reader.Bool("music", music);
        gravity = reader.Vec3("gravity", gravity);
        tags = reader.StringList("tags", tags);
        // Needs no check for a missing "menu": the reader of an absent object returns the
        // fallbacks, and the defaults stay.
        const AssetReader menu = reader.Object("menu");
        menuTitle = menu.String("title", menuTitle);
        menuColumns = menu.Int("columns", menuColumns);
        for (const AssetReader& move : reader.Objects("moves")) {
            moves.push_back({move.String("name", ""), move.Int("frames", 0)});
        }
        const AssetReader costTable = reader.Object("costs");
        // The keys are data here, not fixed names. Asking for each one the object holds means that
        // none of them is later reported as unknown.
        for (const std::string& key : costTable.Keys()) costs[key] = costTable.Int(key, 0);
        if (const std::string nextName = reader.String("next", ""); !nextName.empty()) {
            // Loads another asset while this one is still being read. If the name leads back to an
            // asset in the middle of its own Read, the result is null.
            next = Resources::Load<TestSettings>(nextName);
        }
    }
};

// A second type that accepts any content, so that a refusal can only come from the mismatch of
// types.
class OtherAsset : public DataAsset {
public:
    static constexpr std::string_view AssetType = "OtherAsset";

protected:
    void Read(const AssetReader&) override {}
};

// Sets the root before a test writes its files. That works because the folder is not indexed until
// the first lookup; files added after that stay unseen until SetRoot is called again.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() { Resources::SetRoot(folder.Path()); }
    // Many tests use the name "Settings", so an asset left in the cache would be handed to the
    // next test. The body runs before the members are destroyed, so the folder and the log still
    // exist while assets are unloaded.
    ~ResourcesTest() override { Resources::UnloadAll(); }

    // Gives a placeholder when nothing was logged, as calling front() on an empty list is
    // undefined.
    std::string ErrorText() const {
        return log.Lines().empty() ? std::string("(no line)") : log.Lines().front().text;
    }

    Fendra::Testing::TempFolder folder;
    CaptureLogSink log;
};

// The menu gives a title but no columns, so a nested object too can be filled in part. No line is
// logged, so neither the "type" field nor any other key here counts as unknown.
TEST_F(ResourcesTest, LoadsFieldsByNameAndKeepsDefaultsForOmittedOnes) {
    folder.Write("Settings.json", R"({
        "type": "TestSettings", "gameName": "Fendra", "lives": 5, "tags": ["a", "b"],
        "menu": {"title": "Pause"},
        "moves": [{"name": "jab", "frames": 4}, {"name": "sweep", "frames": 11}],
        "costs": {"kick": 3, "block": 1}
    })");

    const TestSettings* settings = Resources::Load<TestSettings>("Settings");

    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Name(), "Settings");
    EXPECT_EQ(settings->gameName, "Fendra");
    EXPECT_EQ(settings->lives, 5);
    EXPECT_EQ(settings->tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(settings->menuTitle, "Pause");
    ASSERT_EQ(settings->moves.size(), 2u);
    EXPECT_EQ(settings->moves[1].name, "sweep");
    EXPECT_EQ(settings->moves[1].frames, 11);
    EXPECT_EQ(settings->costs, (std::map<std::string, int>{{"block", 1}, {"kick", 3}}));

    // Compared with a fresh object instead of literal numbers, so a changed default needs no
    // change here.
    const TestSettings defaults;
    EXPECT_EQ(settings->speed, defaults.speed);
    EXPECT_EQ(settings->music, defaults.music);
    EXPECT_EQ(settings->gravity, defaults.gravity);
    EXPECT_EQ(settings->menuColumns, defaults.menuColumns);
    EXPECT_TRUE(log.Lines().empty());
}

// A key is unknown when Read never asked for it. Three misspelt ones in the document, its menu and
// its moves show that the path is given in full while the suggestion is the bare key. "colour"
// resembles no known key and gets no suggestion, and "anything" passes because Read goes through
// all the keys of "costs".
TEST_F(ResourcesTest, KeysNoReaderAskedForAreWarnedOfWithTheClosestKnownKey) {
    const auto file = folder.Write("Settings.json", R"({
        "type": "TestSettings", "gameNAme": "Fendra", "lifes": 5, "colour": "red",
        "menu": {"titel": "Pause"},
        "moves": [{"name": "jab", "frmaes": 4}],
        "costs": {"kick": 3, "anything": 1}
    })");
    ASSERT_NE(Resources::Load<TestSettings>("Settings"), nullptr) << "a warning, not a refusal";
    std::vector<std::string> lines;
    for (const LogLine& line : log.Lines()) {
        EXPECT_EQ(line.level, LogLevel::Warning);
        lines.push_back(line.text);
    }
    const std::string head = file.string() + ": unknown field ";
    // The lists are compared as wholes, so the order of the warnings counts as well.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         head + "\"colour\", ignored",
                         head + "\"gameNAme\", ignored; did you mean `gameName`?",
                         head + "\"lifes\", ignored; did you mean `lives`?",
                         head + "\"menu.titel\", ignored; did you mean `title`?",
                         head + "\"moves[0].frmaes\", ignored; did you mean `frames`?",
                     }));
}

TEST_F(ResourcesTest, FindsFilesInSubfoldersByStemOnceIndexed) {
    const auto file = folder.Write("fighters/kara/Kara.json", R"({"type": "TestSettings", "lives": 9})");

    // This first lookup builds the index. The folders above the file play no part in its name.
    EXPECT_EQ(Resources::PathOf("Kara"), file);
    ASSERT_NE(Resources::Load<TestSettings>("Kara"), nullptr);
    EXPECT_EQ(Resources::Load<TestSettings>("Kara")->lives, 9);
    EXPECT_EQ(Resources::Root(), folder.Path());

    // Written after the index was built, so it is not found, and no error is logged. Setting the
    // same root again makes Resources look at the folder afresh.
    folder.Write("Late.json", R"({"type": "TestSettings"})");
    EXPECT_EQ(Resources::Load<TestSettings>("Late"), nullptr);
    Resources::SetRoot(folder.Path());
    EXPECT_NE(Resources::Load<TestSettings>("Late"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

// Neither file has the extension .json: the second ends in .bak, and its stem is "Missing.json". A
// name that is not found is no error, so it is left to the caller to decide what null means.
TEST_F(ResourcesTest, MissingNameReturnsNullWithoutLogging) {
    folder.Write("notes.txt", "Missing");
    folder.Write("Missing.json.bak", R"({"type": "TestSettings"})");

    EXPECT_EQ(Resources::Load<TestSettings>("Missing"), nullptr);
    EXPECT_EQ(Resources::PathOf("Missing"), std::nullopt);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, CachesAssetsUntilUnloadAll) {
    folder.Write("Settings.json", R"({"type": "TestSettings", "lives": 1})");
    TestSettings* first = Resources::Load<TestSettings>("Settings");
    ASSERT_NE(first, nullptr);
    // Changed in memory only. The next Load must return this same object with 42, although the
    // file by then says 2, which shows that it neither reads the file again nor makes a copy.
    first->lives = 42;

    folder.Write("Settings.json", R"({"type": "TestSettings", "lives": 2})");
    EXPECT_EQ(Resources::Load<TestSettings>("Settings"), first);
    EXPECT_EQ(first->lives, 42);

    // From here on the old pointer must not be used. The new load reads the file as it is now.
    Resources::UnloadAll();
    const TestSettings* reloaded = Resources::Load<TestSettings>("Settings");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->lives, 2);
}

// The asset stays cached under its name with the type it was loaded as. Asking for another type
// gives null and an error naming the file and both types, and leaves the cached object as it was.
TEST_F(ResourcesTest, LoadedNameAskedForAsAnotherTypeIsRefused) {
    folder.Write("Settings.json", R"({"type": "TestSettings"})");
    const TestSettings* settings = Resources::Load<TestSettings>("Settings");
    ASSERT_NE(settings, nullptr);

    EXPECT_EQ(Resources::Load<OtherAsset>("Settings"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    for (const char* part : {"Settings.json", "TestSettings", "OtherAsset"}) {
        EXPECT_NE(ErrorText().find(part), std::string::npos) << part << " missing from: " << ErrorText();
    }
    EXPECT_EQ(Resources::Load<TestSettings>("Settings"), settings);
}

// Folders do not tell names apart, so two files with the same stem are ambiguous and neither is
// chosen. Unlike a missing name, this is logged as an error.
TEST_F(ResourcesTest, NameSharedByTwoFilesIsRefusedNamingBoth) {
    const auto first = folder.Write("a/Dup.json", R"({"type": "TestSettings"})");
    const auto second = folder.Write("b/deeper/Dup.json", R"({"type": "TestSettings"})");
    Resources::SetRoot(folder.Path());

    EXPECT_EQ(Resources::Load<TestSettings>("Dup"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(ErrorText().find(first.string()), std::string::npos) << ErrorText();
    EXPECT_NE(ErrorText().find(second.string()), std::string::npos) << ErrorText();

    // PathOf refuses as well and logs its own error, even though Load has already reported the
    // clash.
    log.Clear();
    EXPECT_EQ(Resources::PathOf("Dup"), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// A failed load leaves nothing behind in the cache, so the next one reads the corrected file.
// SetRoot is not needed, as the file was already indexed; the single line in the log is from the
// first attempt.
TEST_F(ResourcesTest, FixedFileLoadsAfterAFailedLoad) {
    folder.Write("Settings.json", R"({"type": "TestSettings", "lives": "three"})");
    EXPECT_EQ(Resources::Load<TestSettings>("Settings"), nullptr);

    folder.Write("Settings.json", R"({"type": "TestSettings", "lives": 3})");
    const TestSettings* settings = Resources::Load<TestSettings>("Settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->lives, 3);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ResourcesTest, AssetsMayLoadOtherAssetsWhileReading) {
    folder.Write("First.json", R"({"type": "TestSettings", "next": "Second"})");
    folder.Write("Second.json", R"({"type": "TestSettings", "lives": 7})");

    const TestSettings* first = Resources::Load<TestSettings>("First");

    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->next, nullptr);
    EXPECT_EQ(first->next->lives, 7);
    // The link and a direct Load give the same object, so a linked asset goes through the cache
    // like any other.
    EXPECT_EQ(Resources::Load<TestSettings>("Second"), first->next);
    EXPECT_TRUE(log.Lines().empty());
}

// Loop is still being read when it asks for itself. The inner Load logs the circle and returns
// null, and the outer one goes on to finish, so the asset is usable and merely lacks its link.
TEST_F(ResourcesTest, AssetLoadingItselfIsReportedInsteadOfRecursing) {
    folder.Write("Loop.json", R"({"type": "TestSettings", "next": "Loop"})");

    const TestSettings* loop = Resources::Load<TestSettings>("Loop");

    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->next, nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(ErrorText().find("Loop.json"), std::string::npos) << ErrorText();
    EXPECT_NE(ErrorText().find("circular"), std::string::npos) << ErrorText();
}

// A faulty file and the pieces of text its error must contain. The label becomes part of the
// test's name unchanged, so it may hold only letters, digits and underscores.
struct MalformedCase {
    const char* label;
    const char* text;
    std::vector<std::string> parts;
};

class MalformedAssetTest : public ResourcesTest, public ::testing::WithParamInterface<MalformedCase> {};

// Whichever step fails, be it parsing, the check of the type or Read itself, the outcome is the
// same: null, and a single error with the file's name in it.
TEST_P(MalformedAssetTest, ReturnsNullAfterOneErrorNamingFileAndFault) {
    folder.Write("Broken.json", GetParam().text);

    EXPECT_EQ(Resources::Load<TestSettings>("Broken"), nullptr);

    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(ErrorText().find("Broken.json"), std::string::npos) << ErrorText();
    for (const std::string& part : GetParam().parts) {
        EXPECT_NE(ErrorText().find(part), std::string::npos) << part << " missing from: " << ErrorText();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedAssetTest,
    ::testing::Values(
        MalformedCase{"BadJson", "{\n  \"type\": \"TestSettings\",\n  \"lives\": 3,\n}", {"line 4"}},
        MalformedCase{"EmptyFile", "", {"line 1"}},
        MalformedCase{"NotAnObject", R"(["TestSettings"])", {"object", "array"}},
        MalformedCase{"MissingType", R"({"lives": 3})", {R"("type")", "missing", "TestSettings"}},
        MalformedCase{"TypeNotAString", R"({"type": 4})", {R"("type")", "string"}},
        MalformedCase{"WrongType", R"({"type": "OtherAsset"})", {R"("type")", "TestSettings", "OtherAsset"}},
        MalformedCase{"FieldOfWrongType", R"({"type": "TestSettings", "lives": "many"})", {R"("lives")"}},
        MalformedCase{"NestedFieldOfWrongType",
                      R"({"type": "TestSettings", "menu": {"columns": 1.5}})",
                      {R"("menu.columns")"}},
        MalformedCase{"ElementFieldOfWrongType",
                      R"({"type": "TestSettings", "moves": [{"frames": 1}, {"frames": true}]})",
                      {R"("moves[1].frames")"}},
        MalformedCase{
            "SemanticFail", R"({"type": "TestSettings", "speed": -1})", {R"("speed")", "must be positive"}}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.label); });

} // namespace
} // namespace Engine
