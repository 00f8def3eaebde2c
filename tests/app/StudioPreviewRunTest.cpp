// Kinetra Studio's preview in a running game: an edited graph installed for a page plays in, then out,
// with the edit, the page is hidden again, and the page keeps the graph; what the graph reader refuses,
// or a page or graph the game has not, installs nothing.

#include "animgraph/core/AnimationPlayer.h"
#include "app/HeadlessRunner.h"
#include "app/StudioPreview.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/menu/MenuManager.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using nlohmann::json;

// Boots a headless game on a copied assets folder until the "Game" scene is active, then hands
// edited graph text to the preview and steps game and preview in turn until its JSON status says
// "done". The tests judge the outcome from that status, from the page's object and from the graph
// file, which a successful Play overwrites in the copy. The assets root is static state shared by
// the whole process, so the fixture remembers it and puts it back. Measured times may differ from
// a clip's length by this one frame.
constexpr double OneFrame = 1.0 / 60;

// Reads in binary so that the comparison with installed text is byte for byte. A file that cannot
// be opened gives an empty string.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Each test gets its own folder, game and preview, so an installed edit or a run count does not
// reach the next test.
class StudioPreviewRunTest : public ::testing::Test {
protected:
    StudioPreviewRunTest() {
        std::filesystem::copy(Engine::Resources::DefaultRoot(), assets,
                              std::filesystem::copy_options::recursive);
        Fendra::App::RunOptions options;
        options.headless = true;
        options.saveFolder = folder / "save";
        options.assetsFolder = assets;
        runner = std::make_unique<Fendra::App::HeadlessRunner>(options);
        // Gives up after 600 frames, ten seconds at 60 a second, without failing here; a test that
        // depends on the scene asserts it.
        for (int frame = 0; frame < 600 && ActiveScene() != "Game"; ++frame) runner->Step();
    }
    ~StudioPreviewRunTest() override {
        // The game goes first, while its assets are still loaded; then the assets read from this
        // folder are dropped and the root is restored before the folder is deleted.
        runner.reset();
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot(_previousRoot);
    }

    std::string ActiveScene() {
        const Engine::Scene* active = runner->GetRuntime().Scenes().ActiveScene();
        // With no active scene the name is empty, which keeps the constructor's loop stepping.
        return active ? active->Name() : "";
    }

    // MenuFade with its "Fade In" lasting `seconds`.
    json MenuFade(double seconds) {
        // Reads the copy on disk, so after a successful Play it starts from the last installed
        // edit. Nodes are picked by their position in the file, so reordering them there breaks
        // these tests.
        json graph = json::parse(ReadText(assets / "graphs" / "MenuFade.json"));
        graph["nodes"][1]["duration"] = seconds;
        return graph;
    }

    // Steps the game before the preview in each frame. The limit of 900 frames is 15 seconds at 60
    // a second, which leaves room for the 5 second wait on a clip that never completes and for the
    // exit after it.
    json PlayToTheEnd() {
        for (int frame = 0; frame < 900; ++frame) {
            runner->Step();
            preview.Step();
            const json status = json::parse(preview.Status());
            if (status["phase"] == "done") return status;
        }
        // This failure does not stop the test; the last status is returned so that the caller's
        // checks still show how far it came.
        ADD_FAILURE() << "the preview did not end: " << preview.Status();
        return json::parse(preview.Status());
    }

    // Looks the page up afresh on each call. Callers use the result without a null check, so the
    // name must be one the running game has.
    static Vantor::UI::MenuSystem::Menu* Page(const std::string& name) {
        Vantor::UI::MenuSystem::Menu* menu = nullptr;
        Vantor::UI::MenuSystem::MenuManager::Instance()->TryGetMenu(name, menu);
        return menu;
    }

    Fendra::Testing::TempFolder folder;
    std::filesystem::path assets = folder / "assets";
    std::unique_ptr<Fendra::App::HeadlessRunner> runner;
    Fendra::App::StudioPreview preview;

private:
    // Set before the constructor's body runs, and so before the runner is given another assets
    // folder.
    std::filesystem::path _previousRoot = Engine::Resources::Root();
};

TEST_F(StudioPreviewRunTest, AnEditedGraphPlaysInAndOutOnItsPageWhichKeepsIt) {
    ASSERT_EQ(ActiveScene(), "Game");
    ASSERT_FALSE(Page("Pause")->GetGameObject().ActiveSelf());
    // The indentation and final newline make the later file comparison show that the text is
    // stored as given, not written out anew from parsed JSON.
    const std::string text = MenuFade(1.5).dump(2) + "\n";
    std::string error;
    ASSERT_TRUE(preview.Play("Pause", "MenuFade", text, error)) << error;
    const Engine::GameObject& page = Page("Pause")->GetGameObject();
    EXPECT_TRUE(page.ActiveSelf());
    // The last sibling has index ChildCount - 1: among five pages it is 4, and 4 + 1 equals 5.
    EXPECT_EQ(page.SiblingIndex() + 1, static_cast<int>(page.Parent()->ChildCount()))
        << "drawn over the other pages, as when it opens";

    const json status = PlayToTheEnd();
    EXPECT_EQ(status["run"], 1);
    EXPECT_EQ(status["page"], "Pause");
    EXPECT_EQ(status["graph"], "MenuFade");
    // Within a frame of each clip's longest tween, on the headless run's clock.
    EXPECT_NEAR(status["enterSeconds"].get<double>(), 1.5, OneFrame) << "the longer fade in was played";
    EXPECT_NEAR(status["exitSeconds"].get<double>(), 0.2, OneFrame);
    EXPECT_EQ(status["problems"], json::array());
    EXPECT_FALSE(Page("Pause")->GetGameObject().ActiveSelf()) << "a page that was hidden is hidden again";

    ASSERT_NE(Page("Pause")->animationPlayer, nullptr);
    EXPECT_EQ(Page("Pause")->animationPlayer->graphAsset, "MenuFade");
    EXPECT_EQ(ReadText(assets / "graphs" / "MenuFade.json"), text)
        << "later readings of the asset play it too";

    // Starts from the file that now holds 1.5 and changes it to 0.5. A run number of 2 shows that
    // the status belongs to this play and not to the one before.
    ASSERT_TRUE(preview.Play("Pause", "MenuFade", MenuFade(0.5).dump(), error)) << error;
    const json again = PlayToTheEnd();
    EXPECT_EQ(again["run"], 2);
    EXPECT_NEAR(again["enterSeconds"].get<double>(), 0.5, OneFrame)
        << "each edit replays with what it changed";
}

TEST_F(StudioPreviewRunTest,
       AGraphWithoutAnExitClipPlaysItsEnterAndTellsOfWhatTheReaderWarnedAndThePageWouldFade) {
    json graph = MenuFade(0.25);
    // The first erase moves the following node down into slot 3, so the second removes what was
    // node 4. Nodes 0 to 2 keep their places, which the next line relies on.
    graph["nodes"].erase(3);
    graph["nodes"].erase(3);
    // A link to an id that no node has is a warning, not a refusal: Play still succeeds and the
    // message turns up among the problems.
    graph["nodes"][2]["completePort"]["connectedData"].push_back("gone");
    std::string error;
    ASSERT_TRUE(preview.Play("Pause", "MenuFade", graph.dump(), error)) << error;
    const json status = PlayToTheEnd();
    EXPECT_TRUE(status.contains("enterSeconds"));
    EXPECT_FALSE(status.contains("exitSeconds"));
    const std::string file = (assets / "graphs" / "MenuFade.json").string();
    EXPECT_EQ(
        status["problems"],
        json::array({file + ": node \"d67c0776-2946-4118-88f8-6092d1ffec9f\" (Scale): field \"completePort\" "
                            "links to \"gone\", which no node has",
                     "no clip with a tween answers \"Exit\"; the page fades instead"}));
}

TEST_F(StudioPreviewRunTest, AClipThatNeverCompletesIsGivenUpAsThePageWouldAndTheExitStillPlays) {
    json graph = MenuFade(0.25);
    // A loop count of -1 repeats without end, so the enter phase can end only by its time limit
    // and no enterSeconds is reported.
    graph["nodes"][2]["loopCount"] = -1;
    std::string error;
    ASSERT_TRUE(preview.Play("Pause", "MenuFade", graph.dump(), error)) << error;
    const json status = PlayToTheEnd();
    EXPECT_FALSE(status.contains("enterSeconds"));
    EXPECT_NEAR(status["exitSeconds"].get<double>(), 0.2, OneFrame);
    EXPECT_EQ(status["problems"],
              json::array({"\"Enter\" did not complete within 5 s; the page fades instead"}));
}

struct RefusedPreview {
    const char* what;
    std::string page;
    std::string graph;
    // Makes the text to install from a fresh MenuFade, so one row's damage does not carry over
    // into the next.
    std::function<std::string(json)> text;
    // A part of the expected message, looked for anywhere in what Play reports.
    std::string error;
};

TEST_F(StudioPreviewRunTest, APageOrGraphTheGameHasNotOrARefusedGraphInstallsNothing) {
    // Rows with a bad page or graph name pass a valid graph, so the name alone must be what is
    // refused.
    const auto unchanged = [](json graph) { return graph.dump(); };
    const RefusedPreview cases[] = {
        {"unknown page", "Nowhere", "MenuFade", unchanged, "the game has no page named \"Nowhere\""},
        {"unknown graph", "Pause", "NoSuchGraph", unchanged,
         "the game has no graph asset named \"NoSuchGraph\""},
        {"asset that is no graph", "Pause", "Settings", unchanged,
         "the game has no graph asset named \"Settings\""},
        {"path for a name", "Pause", "../graphs/MenuFade", unchanged,
         "the game has no graph asset named \"../graphs/MenuFade\""},
        {"text that is no JSON", "Pause", "MenuFade", [](json) { return std::string("{\"nodes\": ["); },
         "MenuFade: the text is not JSON"},
        {"loop of links", "Pause", "MenuFade",
         [](json graph) {
             // Links the node's completion to its own id, the shortest possible loop.
             graph["nodes"][1]["completePort"]["connectedData"].push_back(graph["nodes"][1]["id"]);
             return graph.dump();
         },
         "its \"Enter\" output reaches a loop of main-output links"},
    };
    const std::string before = ReadText(assets / "graphs" / "MenuFade.json");
    for (const RefusedPreview& refused : cases) {
        SCOPED_TRACE(refused.what);
        std::string error;
        EXPECT_FALSE(preview.Play(refused.page, refused.graph, refused.text(MenuFade(1.0)), error));
        EXPECT_NE(error.find(refused.error), std::string::npos) << error;
        // A refused Play does not count as a run, so the number stays 0 through every row.
        EXPECT_EQ(json::parse(preview.Status())["run"], 0);
    }
    EXPECT_EQ(ReadText(assets / "graphs" / "MenuFade.json"), before);
    EXPECT_FALSE(Page("Pause")->GetGameObject().ActiveSelf());
}

TEST_F(StudioPreviewRunTest, ThePagesObjectsAreOfferedAsTargetsWithTheirComponents) {
    const json targets = json::parse(Fendra::App::StudioPreview::TargetPaths("Pause"));
    ASSERT_FALSE(targets.empty());
    // Paths are relative to the page: the page itself is the empty path, and no path starts with a
    // slash.
    EXPECT_EQ(targets[0]["path"], "");
    EXPECT_EQ(targets[0]["components"], json::array({"Transform", "RectTransform", "CanvasGroup"}));
    for (const json& target : targets) EXPECT_FALSE(target["path"].get<std::string>().starts_with("/"));
    // An unknown page gives an empty list rather than an error.
    EXPECT_EQ(json::parse(Fendra::App::StudioPreview::TargetPaths("Nowhere")), json::array());
}

} // namespace
