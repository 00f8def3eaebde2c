// The scenes the game runs with, as a headless run builds them: the first scene's framework manager with
// every service beneath it and the splash, then the game scene with the real fight and its interface,
// each piece wired to the others rather than to a stand-in.

#include "app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "framework/core/VantorManager.h"
#include "framework/core/VantorTimeManager.h"
#include "framework/gameloop/GameManager.h"
#include "framework/gameloop/GameStateUI.h"
#include "framework/modules/ask/AskManager.h"
#include "framework/modules/levels/LevelsManager.h"
#include "framework/modules/notification/NotificationManager.h"
#include "framework/modules/savevalue/SaveValueManager.h"
#include "framework/modules/sceneloader/SceneLoader.h"
#include "framework/modules/score/ScoreManager.h"
#include "framework/modules/sound/SoundManager.h"
#include "framework/modules/splash/SplashScreen.h"
#include "framework/modules/wallet/WalletsManager.h"
#include "framework/ui/core/UIManager.h"
#include "framework/ui/core/WidgetManager.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/core/AnalyticsManager.h"
#include "game/enemy/Enemy.h"
#include "game/fighting/FightingManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHandSkinCard.h"
#include "game/ui/FighterUI.h"
#include "game/ui/PerfectClick.h"
#include "game/ui/PlayerUI.h"
#include "game/ui/UpgradeValueUI.h"
#include "tests/support/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// Every component of type T in the scene's hierarchies, inactive objects included.
template <class T>
std::vector<T*> AllIn(const Engine::Scene& scene) {
    // The pointers are borrowed from the scene's objects and are good only while those objects
    // live.
    std::vector<T*> found;
    for (Engine::GameObject* root : scene.RootObjects()) {
        for (T* component : root->GetComponentsInChildren<T>(true)) found.push_back(component);
    }
    return found;
}

// Null stands for none and for several alike, so a check against null asserts that there is
// exactly one.
template <class T>
T* OneIn(const Engine::Scene& scene) {
    const std::vector<T*> found = AllIn<T>(scene);
    return found.size() == 1 ? found.front() : nullptr;
}

// Runs the game inside the test's own process, so that live objects can be examined between
// frames. Nothing moves unless a test calls Step.
class GameAssemblyTest : public ::testing::Test {
protected:
    // Neither a script nor a trace is set: the scenes must come up without any input. The save
    // folder is new for each test, so no earlier progress affects what is built.
    GameAssemblyTest() {
        Fendra::App::RunOptions options;
        options.headless = true;
        options.saveFolder = folder / "save";
        runner = std::make_unique<Fendra::App::HeadlessRunner>(options);
    }

    // Looks the scene up on every call because stepping can replace it; a reference kept across a
    // Step may belong to a scene that is gone.
    Engine::Scene& Active() { return *runner->GetRuntime().Scenes().ActiveScene(); }

    // Steps frames until the active scene is `name`; false when it never came.
    bool StepUntilActive(const std::string& name) {
        // The limit turns a scene that never comes into a failed assertion instead of an endless
        // loop. The name is tested after the step, so at least one frame is played even if the
        // scene is already active.
        for (int frame = 0; frame < 600; ++frame) {
            // A false Step means that the run has ended, so waiting longer is useless.
            if (!runner->Step()) return false;
            if (Active().Name() == name) return true;
        }
        return false;
    }

    // Declared before the runner, so it is built first, when the constructor needs its path, and
    // destroyed last, after the runner has finished with the save folder.
    Fendra::Testing::TempFolder folder;
    std::unique_ptr<Fendra::App::HeadlessRunner> runner;
};

TEST_F(GameAssemblyTest, TheFirstSceneHoldsTheFrameworkManagerWithEveryServiceBeneathItAndTheSplash) {
    // Checked before any step, so that a failed setup is reported with its own message rather than
    // as a scene that never came.
    ASSERT_EQ(runner->Error(), "");
    ASSERT_TRUE(StepUntilActive("Boot"));
    auto* vantor = Engine::FindObjectOfType<Vantor::Core::VantorManager>(true);
    ASSERT_NE(vantor, nullptr);
    Engine::GameObject& manager = vantor->GetGameObject();

    using namespace Vantor::Modules;
    // Each entry wraps its lookup in a function because the component types differ; the pointer
    // found turns into a bool, true when it is not null. To cover a further service, add a line
    // here.
    const std::vector<std::pair<const char*, std::function<bool()>>> services = {
        {"time", [&] { return manager.GetComponentInChildren<Vantor::Core::VantorTimeManager>(true); }},
        {"wallets", [&] { return manager.GetComponentInChildren<WalletSystem::WalletsManager>(true); }},
        {"scores", [&] { return manager.GetComponentInChildren<ScoreSystem::ScoreManager>(true); }},
        {"levels", [&] { return manager.GetComponentInChildren<LevelsSystem::LevelsManager>(true); }},
        {"saved values",
         [&] { return manager.GetComponentInChildren<SaveValueSystem::SaveValueManager>(true); }},
        {"sound", [&] { return manager.GetComponentInChildren<SoundSystem::SoundManager>(true); }},
        {"scene loader",
         [&] { return manager.GetComponentInChildren<SceneLoaderSystem::SceneLoader>(true); }},
        {"question", [&] { return manager.GetComponentInChildren<AskSystem::AskManager>(true); }},
        {"notification",
         [&] { return manager.GetComponentInChildren<NotificationSystem::NotificationManager>(true); }},
        {"analytics", [&] { return manager.GetComponentInChildren<Fendra::Core::AnalyticsManager>(true); }},
    };
    // EXPECT rather than ASSERT, so one run names every service that is missing.
    for (const auto& [service, isBeneath] : services) EXPECT_TRUE(isBeneath()) << service;

    // Searched for among all objects, not beneath the manager: the splash only has to exist in the
    // running game.
    auto* splash = Engine::FindObjectOfType<SplashScreenSystem::SplashScreen>(true);
    ASSERT_NE(splash, nullptr);
    // This name is what leads from the first scene to the one that the next test waits for.
    EXPECT_EQ(splash->sceneToOpen, "Game");
}

TEST_F(GameAssemblyTest, TheGameSceneHoldsTheRealFightersAndTheInterfaceThatShowsThem) {
    ASSERT_TRUE(StepUntilActive("Game"));
    // Taken after the last step of this test, so the scene and the pointers found in it stay valid
    // to the end.
    const Engine::Scene& scene = Active();

    EXPECT_NE(OneIn<Vantor::Modules::GameLoop::GameManager>(scene), nullptr);
    auto* fight = OneIn<Fendra::FightingSystem::FightingManager>(scene);
    auto* player = OneIn<Fendra::Player::PlayerController>(scene);
    auto* enemy = OneIn<Fendra::EnemySystem::Enemy>(scene);
    // These must come before the comparisons below: with a null player or enemy, a failed cast
    // would compare equal and pass.
    ASSERT_NE(fight, nullptr);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(enemy, nullptr);
    // The cast gives null if the fight holds some other kind of player, which then differs from
    // the scene's own. The enemy is checked in the same way.
    EXPECT_EQ(dynamic_cast<Fendra::Player::PlayerController*>(fight->PlayerController()), player);
    EXPECT_EQ(dynamic_cast<Fendra::EnemySystem::Enemy*>(fight->Enemy()), enemy);
    EXPECT_EQ(OneIn<Fendra::UI::PerfectClick>(scene), Fendra::UI::PerfectClick::Instance())
        << "the timing bar";

    // The interface root carries the widget and menu registries beneath it and the state-driven interface.
    auto* root = OneIn<Vantor::UI::Core::UIManager>(scene);
    ASSERT_NE(root, nullptr);
    // The state-driven interface must sit on the root object itself, while the widget and menu
    // registries may lie anywhere beneath it.
    EXPECT_NE(root->GetComponent<Vantor::Modules::GameLoop::GameStateUI>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Vantor::UI::Core::WidgetManager>(true), nullptr);
    auto* menus = root->GetComponentInChildren<Vantor::UI::MenuSystem::MenuManager>(true);
    ASSERT_NE(menus, nullptr);
    for (const char* name : {"Start", "Game", "Pause", "Win", "Lose", "Settings"}) {
        // Only receives the menu found; the test rests on the returned bool.
        Vantor::UI::MenuSystem::Menu* menu = nullptr;
        EXPECT_TRUE(menus->TryGetMenu(name, menu)) << name;
    }
    // Pages that are not showing count too, because AllIn includes inactive objects; that is how
    // three pages that are never needed at once can be counted together.
    EXPECT_EQ(AllIn<Fendra::UI::UpgradeValueUI>(scene).size(), 12u)
        << "the shop on the start, win and lose pages";
    EXPECT_NE(OneIn<Fendra::Player::PlayerHandSkinCard>(scene), nullptr);

    // The fight HUD shows the fight's own fighters.
    auto* hud = OneIn<Fendra::UI::GameUI>(scene);
    ASSERT_NE(hud, nullptr);
    // Compares identity, not just presence: a HUD bound to another fighting manager would fail.
    EXPECT_EQ(hud->fightingManager, fight);
    auto* gauge = OneIn<Fendra::Player::PlayerUI>(scene);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->playerController, player);
    // The set ignores the order of the bars. Two bars on the same fighter would leave a single
    // entry and fail, and so would a bar without a fighter, which adds a null.
    std::set<Fendra::FightingSystem::Fighter*> shown;
    for (auto* bar : AllIn<Fendra::UI::FighterUI>(scene)) shown.insert(bar->fighter);
    EXPECT_EQ(shown, (std::set<Fendra::FightingSystem::Fighter*>{player, enemy})) << "both health bars";
}

} // namespace
