/*
 * Plays a game through start, pause, resume, win and loss and checks which menus are left on
 * screen after each step. The fixture builds one scene with the game manager, a menu registry
 * holding five menus and the interface components; the tests then call the manager and read the
 * outcome through Shown. A trace capture runs alongside, so the first test can also check the
 * order in which menus opened and closed.
 */
#include "framework/gameloop/GameStateUI.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/gameloop/GameLoopEvent.h"
#include "framework/gameloop/GameManager.h"
#include "framework/ui/core/UIManager.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/menu/MenuManager.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Vantor::Modules::GameLoop::GameLoopEvent;
using Vantor::Modules::GameLoop::GameManager;
using Vantor::UI::MenuSystem::Menu;

// A game scene with the five menus of the game flow, "Start" shown first, and the state-driven
// interface placed after the interface root.
class GameStateUITest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        // Reset before the scene is built and again after the base teardown, so that what
        // GameLoopEvent holds does not pass from one test into the next.
        GameLoopEvent::ResetForTests();
        LoadScene("Game", [this](Engine::Scene& scene) {
            game = &scene.CreateGameObject("Game Manager").AddComponent<GameManager>();
            Engine::GameObject& root = scene.CreateGameObject("Interface");
            auto& registry = root.CreateChild("Menus").AddComponent<Vantor::UI::MenuSystem::MenuManager>();
            for (const char* name : {"Start", "Game", "Pause", "Win", "Lose"}) {
                Engine::GameObject& object = registry.GetGameObject().CreateChild(name);
                object.AddComponent<Engine::CanvasGroup>();
                Menu& menu = object.AddComponent<Menu>();
                menu.menuName = name;
                // Kept short so that the 12 frames in Shown outlast a fade.
                menu.animationDuration = 0.1f;
                if (menu.menuName == "Start") registry.startMenu = &menu;
            }
            root.AddComponent<Vantor::UI::Core::UIManager>();
            root.AddComponent<Vantor::Modules::GameLoop::GameStateUI>();
        });
    }
    void TearDown() override {
        RuntimeFixture::TearDown();
        GameLoopEvent::ResetForTests();
    }

    // The menus shown, in the registry's order, once their fades have finished.
    std::vector<std::string> Shown() {
        // Asking what is shown moves the game on by 12 frames, so a state that must be seen right
        // after a call has to be read before calling this.
        RunFrames(12);
        std::vector<std::string> shown;
        for (Menu* menu : Vantor::UI::MenuSystem::MenuManager::Instance()->Menus()) {
            if (menu->GetGameObject().ActiveSelf()) shown.push_back(menu->MenuName());
        }
        return shown;
    }

    Fendra::Testing::TraceCapture trace;
    GameManager* game = nullptr;
};

TEST_F(GameStateUITest, TheMenusFollowTheGameFromStartThroughAPauseToAWin) {
    EXPECT_EQ(Shown(), std::vector<std::string>{"Start"});
    ASSERT_TRUE(game->StartGame());
    EXPECT_EQ(Shown(), std::vector<std::string>{"Game"});
    ASSERT_TRUE(game->Pause());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Game", "Pause"}));
    ASSERT_TRUE(game->UnPause());
    Menu* menu = nullptr;
    ASSERT_TRUE(Vantor::UI::MenuSystem::MenuManager::Instance()->TryGetMenu("Game", menu));
    // Read before the next Shown, with no frame run since the resume.
    EXPECT_TRUE(menu->GetGameObject().ActiveSelf()) << "open throughout";
    EXPECT_EQ(Shown(), std::vector<std::string>{"Game"});
    ASSERT_TRUE(game->WinGame());
    EXPECT_EQ(Shown(), std::vector<std::string>{"Win"});

    // Expected are two entries for the start, one for the pause, three for the resume and two for
    // the win. The resume closes "Start" a second time although it is already hidden.
    std::vector<std::string> animated;
    for (const auto& line : trace.Lines("menu")) {
        if (line["animated"] == true)
            animated.push_back(line["action"].get<std::string>() + " " + line["name"].get<std::string>());
    }
    // Resuming is a switch into in-game like the start: "Game" is opened again (it never closed).
    EXPECT_EQ(animated, (std::vector<std::string>{"open Game", "close Start", "open Pause", "open Game",
                                                  "close Start", "close Pause", "close Game", "open Win"}));
}

// No frames are run between the start and the loss, so "Lose" has to end up alone even though the
// switch to "Game" had no time to finish.
TEST_F(GameStateUITest, ALossShowsLose) {
    ASSERT_TRUE(game->StartGame());
    ASSERT_TRUE(game->LoseGame());
    EXPECT_EQ(Shown(), std::vector<std::string>{"Lose"});
}

} // namespace
