// The graph table of the interface as the game reads it: it names every page, popup and animated object
// the game has, and a designer who edits it gives any of them a graph, or takes it away, with no code.

#include "animgraph/core/AnimationPlayer.h"
#include "app/HeadlessRunner.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "framework/modules/ask/AskManager.h"
#include "framework/modules/ask/AskPopup.h"
#include "framework/modules/ask/AskPopupAnimation.h"
#include "framework/modules/notification/NotificationManager.h"
#include "framework/modules/notification/NotificationPopup.h"
#include "framework/modules/notification/NotificationPopupAnimation.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/scenes/InterfaceGraphs.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

using Fendra::Scenes::InterfaceGraphs;

// The game runs inside the test process here, so the tests can look at its objects directly. The
// price is that the asset cache and its root folder outlive a test and have to be put back.
class InterfaceGraphsRunTest : public ::testing::Test {
protected:
    // The order matters: the game goes first, as its objects may still use loaded assets, then the
    // assets, then the root. Left to its own destructor, the runner would be destroyed only after
    // this body, when the assets were already unloaded.
    ~InterfaceGraphsRunTest() override {
        runner.reset();
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot(_previousRoot);
    }

    // Plays the game until its game scene is up, with the assets of `assets` when given.
    void StartGame(const std::optional<std::filesystem::path>& assets = std::nullopt) {
        Fendra::App::RunOptions options;
        options.headless = true;
        options.saveFolder = folder / "save";
        options.assetsFolder = assets;
        runner = std::make_unique<Fendra::App::HeadlessRunner>(options);
        ASSERT_EQ(runner->Error(), "");
        // The limit of 600 frames makes a game that never reaches its scene fail at the check
        // below instead of looping without end.
        for (int frame = 0; frame < 600 && ActiveScene() != "Game"; ++frame) ASSERT_TRUE(runner->Step());
        ASSERT_EQ(ActiveScene(), "Game");
    }

    // Looks at a root first and then below it before going on to the next root, and gives the
    // first match, so a name used twice finds only one of the two. Null when no object has the
    // name. Needs an active scene, so it is called after StartGame.
    Engine::GameObject* FindInGame(std::string_view name) {
        for (Engine::GameObject* root : runner->GetRuntime().Scenes().ActiveScene()->RootObjects()) {
            if (root->Name() == name) return root;
            if (Engine::GameObject* found = root->FindDescendant(name)) return found;
        }
        return nullptr;
    }

    // Gives "" while no scene is active, so StartGame can ask before the first one has loaded.
    std::string ActiveScene() {
        const Engine::Scene* active = runner->GetRuntime().Scenes().ActiveScene();
        return active ? active->Name() : "";
    }

    // The graph each page, popup and object plays: "" for the fade or for none.
    std::map<std::string, std::string> GraphsPlayed() {
        std::map<std::string, std::string> played;
        // An object without a player and a player without a graph both give "", since the table
        // writes both as a blank.
        const auto graphOf = [](const Kinetra::Core::AnimationPlayer* player) {
            return player ? player->graphAsset : std::string("");
        };
        for (const auto* menu : Vantor::UI::MenuSystem::MenuManager::Instance()->Menus())
            played["page " + menu->MenuName()] = graphOf(menu->animationPlayer);
        played["popup Question"] = graphOf(
            Vantor::Modules::AskSystem::AskManager::Instance()->askPopup->popupAnimation->animationPlayer);
        played["popup Notification"] =
            graphOf(Vantor::Modules::NotificationSystem::NotificationManager::Instance()
                        ->notificationPopup->popupAnimation->animationPlayer);
        // These names are listed by hand, so an object added to the table has to be added here
        // too. "(missing)" keeps an object that is gone apart from one that has no graph, which
        // would otherwise match a blank entry.
        for (const char* object : {"Arena Dressing", "Coin Burst", "Skin Card"}) {
            const Engine::GameObject* found = FindInGame(object);
            played[std::string("object ") + object] =
                found ? graphOf(found->GetComponent<Kinetra::Core::AnimationPlayer>()) : "(missing)";
        }
        return played;
    }

    // Builds the same keys as GraphsPlayed, so the two maps can be compared directly: the page
    // "Pause" with the graph "MenuFade" becomes "page Pause" with "MenuFade" in both.
    static std::map<std::string, std::string> GraphsNamed(const InterfaceGraphs& table) {
        std::map<std::string, std::string> named;
        // The sections are held by pointer because an initializer list copies its elements, which
        // would copy the maps themselves.
        for (const auto& [section, entries] :
             {std::pair{"page ", &table.Pages()}, std::pair{"popup ", &table.Popups()},
              std::pair{"object ", &table.Objects()}}) {
            for (const auto& [name, graph] : *entries) named[section + name] = graph;
        }
        return named;
    }

    Fendra::Testing::TempFolder folder;
    std::unique_ptr<Fendra::App::HeadlessRunner> runner;

private:
    // Taken while the fixture is built, before StartGame can lead to another root, so the
    // destructor has the earlier one to go back to.
    std::filesystem::path _previousRoot = Engine::Resources::Root();
};

TEST_F(InterfaceGraphsRunTest, TheTableNamesEveryPagePopupAndObjectAndTheGamePlaysWhatItNames) {
    StartGame();
    // Loaded after StartGame, so the table comes from the same root as the game's own.
    const auto* table = Engine::Resources::Load<InterfaceGraphs>(InterfaceGraphs::AssetName);
    ASSERT_NE(table, nullptr);
    const auto played = GraphsPlayed();
    // Equal maps have the same keys and values, so this fails both for a page the table leaves out
    // and for an entry the game has nothing for. The two fixed values below keep it from passing
    // on a table that is blank throughout.
    EXPECT_EQ(GraphsNamed(*table), played);
    EXPECT_EQ(played.at("page Pause"), "MenuFade");
    EXPECT_EQ(played.at("page Start"), "");
}

TEST_F(InterfaceGraphsRunTest, AnEditedTableGivesAPageAndAPopupAGraphAndTakesOneAway) {
    const std::filesystem::path assets = folder / "assets";
    // The game needs its other assets too, so the whole default folder is copied and only the
    // table in the copy is replaced. The default assets stay as they are.
    std::filesystem::copy(Engine::Resources::DefaultRoot(), assets, std::filesystem::copy_options::recursive);
    folder.Write("assets/interface/InterfaceGraphs.json",
                 R"({"type": "InterfaceGraphs", "pages": {"Start": "MenuSlide", "Pause": ""},
                     "popups": {"Question": "ResultPopup"}, "objects": {"Coin Burst": "MenuFade"}})");
    StartGame(assets);
    const auto played = GraphsPlayed();
    // Start goes from no graph to one and Pause from "MenuFade" to none, the reverse of what the
    // default table gives them, so neither result can come from the default table.
    EXPECT_EQ(played.at("page Start"), "MenuSlide");
    EXPECT_EQ(played.at("page Pause"), "") << "a page the table leaves blank fades";
    EXPECT_EQ(played.at("page Lose"), "") << "a page the table leaves out fades";
    EXPECT_EQ(played.at("popup Question"), "ResultPopup");
    EXPECT_EQ(played.at("popup Notification"), "");
    EXPECT_EQ(played.at("object Coin Burst"), "MenuFade");
}

} // namespace
