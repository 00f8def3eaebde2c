#include "framework/modules/levels/CurrentLevelDisplay.h"

#include "engine/save/MemorySaveStore.h"
#include "framework/modules/levels/LevelsManager.h"
#include "tests/framework/shared/DisplayFixture.h"

#include <gtest/gtest.h>

namespace {

using Vantor::Modules::LevelsSystem::CurrentLevelDisplay;
using Vantor::Modules::LevelsSystem::LevelsManager;
using Type = CurrentLevelDisplay::CurrentLevelType;

class LevelDisplayTest : public Fendra::Testing::DisplayFixture {
protected:
    LevelDisplayTest() {
        runtime.SetSaveStore(&store);
        store.SetInt("CurrentLevelIndexStoreKey", 10);
        store.SetInt("CurrentContinuesLevelIndexStoreKey", 27);
    }

    CurrentLevelDisplay& Build(Type type) {
        return BuildDisplay<CurrentLevelDisplay>([&](CurrentLevelDisplay& display) {
            display.type = type;
            LevelsManager& placed = display.GetGameObject().AddComponent<LevelsManager>();
            placed.Setup(nullptr);
            placed.LoadSave();
            levels = &placed;
        });
    }

    Engine::MemorySaveStore store;
    LevelsManager* levels = nullptr;
};

TEST_F(LevelDisplayTest, EachTypeShowsItsIndexAndTheNextOnesDoNotWrap) {
    struct Case {
        Type type;
        const char* shown;
    };
    const Case cases[] = {
        {Type::CurrentLevel, "10"},
        {Type::NextLevel, "11"},
        {Type::CurrentContinuesLevel, "27"},
        {Type::NextContinuesLevel, "28"},
    };
    for (const Case& c : cases) {
        Build(c.type);
        EXPECT_EQ(Shown(), c.shown) << static_cast<int>(c.type);
    }
}

TEST_F(LevelDisplayTest, TheNumberIsTakenAtEnablingOnlyAndAnUnknownTypeShowsNothingNew) {
    CurrentLevelDisplay& display = Build(Type::CurrentLevel);
    levels->WinCurrentLevel();
    EXPECT_EQ(Shown(), "10");
    display.SetEnabled(false);
    display.SetEnabled(true);
    EXPECT_EQ(Shown(), "1");

    display.SetEnabled(false);
    display.type = static_cast<Type>(2);
    display.SetEnabled(true);
    EXPECT_EQ(Shown(), "1");
}

TEST_F(LevelDisplayTest, WithoutALevelsServiceItShowsNothing) {
    BuildDisplay<CurrentLevelDisplay>();
    EXPECT_EQ(Shown(), "");
}

} // namespace
