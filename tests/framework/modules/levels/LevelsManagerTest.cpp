#include "framework/modules/levels/LevelsManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/save/MemorySaveStore.h"
#include "framework/core/ActionEvent.h"
#include "framework/core/VantorManager.h"
#include "tests/support/SaveCommits.h"

#include <gmock/gmock.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using Vantor::Modules::LevelsSystem::LevelsManager;

constexpr const char* LevelKey = "CurrentLevelIndexStoreKey";
constexpr const char* ContinuesKey = "CurrentContinuesLevelIndexStoreKey";

class LevelsManagerTest : public ::testing::Test {
protected:
    LevelsManagerTest() { StartRuntime(); }

    // A runtime on the test's store with the levels service placed and loaded, as the framework
    // manager would: set up first, loaded afterwards.
    LevelsManager& StartRuntime() {
        levels = nullptr;
        runtime.reset();
        runtime.emplace();
        runtime->SetSaveStore(&store);
        runtime->Scenes().AddScene("Main", [this](Engine::Scene& scene) {
            levels = &scene.CreateGameObject("Levels").AddComponent<LevelsManager>();
        });
        runtime->Scenes().LoadScene("Main");
        runtime->Tick(1.0 / 60.0);
        levels->Setup(nullptr);
        levels->LoadSave();
        return *levels;
    }

    std::vector<std::string> CommittedKeys(auto&& action) {
        return Fendra::Testing::KeysWrittenBy(store, action);
    }

    Engine::MemorySaveStore store;
    std::optional<Engine::Runtime> runtime;
    LevelsManager* levels = nullptr;
};

TEST_F(LevelsManagerTest, AFirstRunStartsBothIndicesAtOne) {
    EXPECT_EQ(LevelsManager::Instance(), levels);
    EXPECT_EQ(levels->CurrentLevelIndex(), 1);
    EXPECT_EQ(levels->CurrentContinuesLevelIndex(), 1);
    EXPECT_EQ(levels->NextLevelIndex(), 2);
    EXPECT_EQ(levels->NextContinuesLevelIndex(), 2);
    EXPECT_TRUE(CommittedKeys([&] {
                    levels->Save();
                    store.Save();
                }).empty())
        << "loading is not a change";
}

TEST_F(LevelsManagerTest, TenWinsFromAFirstRunWrapTheCycleAndEachWinIsCommittedAtOnce) {
    for (int win = 1; win <= 10; ++win) {
        EXPECT_THAT(CommittedKeys([&] { levels->WinCurrentLevel(); }), ElementsAre(ContinuesKey, LevelKey))
            << "win " << win;
    }
    EXPECT_EQ(levels->CurrentLevelIndex(), 1);
    EXPECT_EQ(levels->CurrentContinuesLevelIndex(), 11);
    EXPECT_EQ(store.GetInt(LevelKey), 1);
    EXPECT_EQ(store.GetInt(ContinuesKey), 11);
}

TEST_F(LevelsManagerTest, AtTheLastLevelTheNextLevelIndexDoesNotWrapButAWinDoes) {
    store.SetInt(LevelKey, 10);
    store.SetInt(ContinuesKey, 10);
    StartRuntime();
    EXPECT_EQ(levels->NextLevelIndex(), 11);
    levels->WinCurrentLevel();
    EXPECT_EQ(levels->CurrentLevelIndex(), 1);
    EXPECT_EQ(levels->CurrentContinuesLevelIndex(), 11);
}

TEST_F(LevelsManagerTest, TheIndicesSurviveANewRuntimeOnTheSameStore) {
    for (int win = 0; win < 13; ++win) levels->WinCurrentLevel();
    StartRuntime();
    EXPECT_EQ(levels->CurrentLevelIndex(), 4);
    EXPECT_EQ(levels->CurrentContinuesLevelIndex(), 14);
}

TEST_F(LevelsManagerTest, StoredValuesOfTheWrongTypeLoadAsAFirstRun) {
    store.SetFloat(LevelKey, 5.0f);
    store.SetBool(ContinuesKey, true);
    StartRuntime();
    EXPECT_EQ(levels->CurrentLevelIndex(), 1);
    EXPECT_EQ(levels->CurrentContinuesLevelIndex(), 1);
}

TEST_F(LevelsManagerTest, TheHighestStoredIndexStaysThereInsteadOfOverflowing) {
    constexpr int most = std::numeric_limits<int>::max();
    store.SetInt(LevelKey, most);
    store.SetInt(ContinuesKey, most);
    StartRuntime();
    levels->levelsCount = most;
    EXPECT_EQ(levels->NextContinuesLevelIndex(), most);
    levels->WinCurrentLevel();
    EXPECT_EQ(levels->CurrentContinuesLevelIndex(), most);
    EXPECT_EQ(levels->CurrentLevelIndex(), most);
}

TEST_F(LevelsManagerTest, TheFrameworkManagerLoadsTheIndicesAfterSettingEveryServiceUp) {
    Vantor::Core::ActionEvent::ResetForTests();
    Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    store.SetInt(ContinuesKey, 6);
    runtime.reset();
    runtime.emplace();
    runtime->SetSaveStore(&store);
    runtime->Scenes().AddScene("Boot", [this](Engine::Scene& scene) {
        Engine::GameObject& root = scene.CreateGameObject("Vantor");
        root.AddComponent<Vantor::Core::VantorManager>();
        levels = &root.CreateChild("Levels").AddComponent<LevelsManager>();
    });
    runtime->Scenes().LoadScene("Boot");
    runtime->Tick(1.0 / 60.0);
    EXPECT_EQ(levels->VantorManager(), Vantor::Core::VantorManager::Instance());
    EXPECT_EQ(levels->CurrentLevelIndex(), 1);
    EXPECT_EQ(levels->CurrentContinuesLevelIndex(), 6);
    runtime.reset();
    Engine::Resources::UnloadAll();
    Vantor::Core::ActionEvent::ResetForTests();
}

} // namespace
