/*
 * Pins down how saved settings load, change and reach the store. Setup takes the stored value, or
 * the default when the stored one is unusable, SetValue clamps and then tells the listeners, and
 * Save writes only after a change. The tests seed an in-memory store by key, where a key is a
 * prefix for the value's type followed by the itemID, and then read back the value or the list of
 * keys written.
 */
#include "engine/runtime/Runtime.h"
#include "engine/save/MemorySaveStore.h"
#include "framework/modules/savevalue/SaveValueBool.h"
#include "framework/modules/savevalue/SaveValueFloat.h"
#include "framework/modules/savevalue/SaveValueInt.h"
#include "framework/modules/savevalue/SaveValueManager.h"
#include "tests/support/SaveCommits.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using namespace Vantor::Modules::SaveValueSystem;

class SaveValueTest : public ::testing::Test {
protected:
    SaveValueTest() { runtime.SetSaveStore(&store); }

    // The keys each Save() wrote, in order.
    std::vector<std::string> CommitAndListWrites() { return Fendra::Testing::KeysWrittenOnSave(store); }

    // Declared before the runtime, so it is destroyed after it and the pointer handed over in the
    // constructor stays valid for the runtime's whole life.
    Engine::MemorySaveStore store;
    Engine::Runtime runtime;
};

TEST_F(SaveValueTest, ANewPlayersSwitchIsOnAndIsStoredOnlyAfterAChangeAndASave) {
    SaveValueBool music;
    music.itemID = "Music";
    std::vector<bool> heard;
    // Subscribing before Setup matters: the first true in the expected list comes from Setup
    // itself, the false from Toggle.
    music.OnValueChanged.Subscribe([&](bool value) { heard.push_back(value); });

    music.Setup();
    EXPECT_TRUE(music.CurrentValue());
    music.Save();
    EXPECT_TRUE(CommitAndListWrites().empty());

    music.Toggle();
    music.Save();
    EXPECT_EQ(CommitAndListWrites(), std::vector<std::string>{"SaveItemKeyBoolMusic"});
    // The fallback passed here is true, so only a false that was really stored can pass.
    EXPECT_FALSE(store.GetBool("SaveItemKeyBoolMusic", true));

    music.Save();
    EXPECT_TRUE(CommitAndListWrites().empty()) << "an unchanged value is not written again";
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(SaveValueTest, EveryWriteTellsTheListenersEvenWithoutAChange) {
    SaveValueBool sound;
    // Setup comes before the subscription, so its own notification is not counted. The value is
    // already true, which makes both writes below writes without a change.
    sound.Setup();
    int told = 0;
    sound.OnValueChanged.Subscribe([&](bool) { ++told; });
    sound.SetValue(true);
    sound.SetValue(true);
    EXPECT_EQ(told, 2);
}

TEST_F(SaveValueTest, WritesAreClampedToTheBoundsAndListenersHearTheClampedValue) {
    SaveValueFloat volume;
    volume.itemID = "Volume";
    volume.Setup();
    float heard = -1.0f;
    volume.OnValueChanged.Subscribe([&](float value) { heard = value; });
    volume.SetValue(5.0f);
    EXPECT_EQ(heard, 1.0f);
    volume.Save();
    EXPECT_EQ(store.GetFloat("SaveItemKeyFloatVolume"), 1.0f);

    SaveValueInt difficulty;
    difficulty.itemID = "Difficulty";
    difficulty.Setup();
    EXPECT_EQ(difficulty.CurrentValue(), 5);
    difficulty.SetValue(-3);
    EXPECT_EQ(difficulty.CurrentValue(), 0);
    difficulty.Save();
    EXPECT_EQ(store.GetInt("SaveItemKeyIntDifficulty", 99), 0);
}

TEST_F(SaveValueTest, InvertedBoundsSettleOnTheUpperBound) {
    SaveValueInt odd;
    // The upper bound has the last word: the default of 5 is raised to 8 and then lowered to 2.
    // Applying min last would give 8.
    odd.min = 8;
    odd.max = 2;
    odd.Setup();
    EXPECT_EQ(odd.CurrentValue(), 2);
}

// What the store may hold after another build, a hand-edited file or a renamed setting.
TEST_F(SaveValueTest, StoredValuesOfTheWrongTypeOrOutOfBoundsLoadAsDefaultsOrClamped) {
    // An integer under a bool key is not converted: 0 does not become false, and the switch keeps
    // its default.
    store.SetInt("SaveItemKeyBoolMusic", 0);
    store.SetFloat("SaveItemKeyFloatVolume", 7.5f);
    store.SetBool("SaveItemKeyIntLevel", false);
    // NaN compares false with both bounds, so plain clamping would let it through. It must load as
    // initValue, 0.4.
    store.SetFloat("SaveItemKeyFloatBrightness", std::numeric_limits<float>::quiet_NaN());

    SaveValueBool music;
    music.itemID = "Music";
    SaveValueFloat volume;
    volume.itemID = "Volume";
    SaveValueInt level;
    level.itemID = "Level";
    level.startValue = 3;
    SaveValueFloat brightness;
    brightness.itemID = "Brightness";
    brightness.initValue = 0.4f;

    for (BaseSaveValue* value : std::vector<BaseSaveValue*>{&music, &volume, &level, &brightness})
        value->Setup();
    EXPECT_TRUE(music.CurrentValue());
    EXPECT_EQ(volume.CurrentValue(), 1.0f);
    EXPECT_EQ(level.CurrentValue(), 3);
    EXPECT_EQ(brightness.CurrentValue(), 0.4f);
}

TEST_F(SaveValueTest, ManagerLoadsInSetupAndSavesOnlyTheChangedValuesInOrder) {
    store.SetBool("SaveItemKeyBoolSfx", false);
    SaveValueBool sfx;
    sfx.itemID = "Sfx";
    SaveValueBool ambient;
    ambient.itemID = "Ambient";
    SaveValueInt stage;
    stage.itemID = "Stage";
    SaveValueManager manager;
    manager.saveValues = {&sfx, &ambient, &stage};

    manager.Setup(nullptr);
    EXPECT_FALSE(sfx.CurrentValue());
    EXPECT_TRUE(ambient.CurrentValue());

    // Stage changes before Sfx, yet Sfx is written first, because the order follows saveValues.
    // Ambient is unchanged and is left out.
    stage.SetValue(7);
    sfx.Toggle();
    manager.Save();
    EXPECT_EQ(CommitAndListWrites(), (std::vector<std::string>{"SaveItemKeyBoolSfx", "SaveItemKeyIntStage"}));
}

} // namespace
