/*
 * Covers an upgrade's level, price and value, how the level is kept in the save store, and how its
 * asset is read. Setup takes the level from the store, held to its range, and drops earlier
 * listeners, so it has to run before anything subscribes. Upgrade then raises the level, sets it
 * in the store and tells the listeners, but leaves the commit to the caller. The first tests build
 * upgrades in code, the next read written JSON files, and the last loads the game's own four.
 */
#include "game/core/UpgradeValue.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/save/MemorySaveStore.h"
#include "tests/support/AssetFolderTest.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/SaveCommits.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using Fendra::Core::UpgradeValue;

class UpgradeValueTest : public Fendra::Testing::RuntimeFixture {
protected:
    // The store is in place before a test calls Setup, which is when an upgrade reads its level.
    void SetUp() override { runtime.SetSaveStore(&store); }

    Engine::MemorySaveStore store;
};

TEST_F(UpgradeValueTest, AFreshUpgradeStartsAtLevelZeroAndPricesAndValuesGrowByLevel) {
    UpgradeValue power("Power");
    power.Setup();
    EXPECT_EQ(power.CurrentLevel(), 0);
    // The level as shown to the player, one above the level that is stored.
    EXPECT_EQ(power.GetLevelNormal(), 1);
    std::vector<int> costs;
    std::vector<float> values;
    for (int i = 0; i < 4; ++i) {
        // Price and value are read before the purchase, so round i sees level i: level 0 costs 10
        // and gives 1, level 3 costs 10 + 3 * 10 = 40 and gives 4.
        costs.push_back(power.GetCost());
        values.push_back(power.GetValue());
        EXPECT_TRUE(power.CanUpgrade()) << "no cap: never refused";
        EXPECT_TRUE(power.Upgrade());
    }
    EXPECT_EQ(costs, (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(values, (std::vector<float>{1, 2, 3, 4}));

    power.startAmount = 2.5f;
    power.addAmountPerLevel = 0.5f;
    power.startCost = 15;
    power.addCostPerLevel = 12;
    // Four purchases have been made, and both numbers are worked out from the level on each call:
    // 2.5 + 0.5 * 4 = 4.5, and the price is 15 + 12 * 4 = 63.
    EXPECT_FLOAT_EQ(power.GetValue(), 4.5f);
    EXPECT_EQ(power.GetCost(), 15 + 12 * 4);
}

TEST_F(UpgradeValueTest, EachPurchaseIsSetUnderTheAssetsKeyForTheBuyerToCommitAndTold) {
    UpgradeValue power("Power");
    power.Setup();
    std::vector<int> told;
    // Subscribed after Setup, which would otherwise drop this listener. The handle has to be kept,
    // as the subscription ends with it.
    auto subscription = power.OnLevelChanged.SubscribeScoped([&](int level) { told.push_back(level); });
    // Buying sets the level in the store but commits nothing, so the level and the money paid for
    // it can be written together.
    EXPECT_TRUE(Fendra::Testing::KeysWrittenBy(store, [&] { power.Upgrade(); }).empty())
        << "the buyer commits the level with the price it took";
    // The key is a fixed start followed by the asset's name, its id and its upgrade name: "Power",
    // then the defaults "CustomId" and "Name".
    EXPECT_EQ(store.GetInt("UpgradeValue_Store_KeyPowerCustomIdName"), 1);
    EXPECT_EQ(Fendra::Testing::KeysWrittenOnSave(store),
              std::vector<std::string>{"UpgradeValue_Store_KeyPowerCustomIdName"});
    EXPECT_EQ(told, std::vector<int>{1});

    // The id and the upgrade name are the same defaults, but the asset name makes it another key.
    UpgradeValue twin("Power Twin");
    twin.Setup();
    EXPECT_EQ(twin.CurrentLevel(), 0) << "same id and name, another asset: a level of its own";
    // A new object with the same name finds the level the first one bought, so the level lives in
    // the store and not in the object.
    UpgradeValue again("Power");
    again.Setup();
    EXPECT_EQ(again.CurrentLevel(), 1);
}

TEST_F(UpgradeValueTest, TheCapCountsToMaxLevelsItselfAndAStoredLevelAboveItRefusesEverything) {
    UpgradeValue health("Health");
    health.hasMaxLevels = true;
    health.maxLevels = 3;
    health.Setup();
    // Counts purchases until one is refused. With a cap of 3 they are made at levels 0, 1 and 2,
    // so the shown level ends at 4, one above the cap.
    int bought = 0;
    while (health.Upgrade()) ++bought;
    EXPECT_EQ(bought, 3);
    EXPECT_EQ(health.CurrentLevel(), 3);
    EXPECT_EQ(health.GetLevelNormal(), 4);
    EXPECT_FALSE(health.CanUpgrade());

    store.SetInt("UpgradeValue_Store_KeyHealthCustomIdName", 7);
    // A second Setup on the same object reads the store again, here with a 7 that lies above the
    // cap of 3.
    health.Setup();
    EXPECT_EQ(health.CurrentLevel(), 3) << "held to the cap";
    EXPECT_FALSE(health.Upgrade());
    EXPECT_EQ(health.CurrentLevel(), 3);
    // Holding the level to the cap changes only the object. Nothing is written back, so the stored
    // 7 would count again if the cap were raised.
    EXPECT_EQ(store.GetInt("UpgradeValue_Store_KeyHealthCustomIdName"), 7) << "the store keeps what it holds";
}

TEST_F(UpgradeValueTest, SetupDropsEveryListener) {
    UpgradeValue reward("Reward");
    int calls = 0;
    // Subscribed before Setup on purpose. The handle stays alive to the end of the test, so the
    // silence comes from Setup and not from the subscription running out.
    auto subscription = reward.OnLevelChanged.SubscribeScoped([&](int) { ++calls; });
    reward.Setup();
    reward.Upgrade();
    EXPECT_EQ(calls, 0);
}

TEST_F(UpgradeValueTest, AHugeStoredLevelKeepsThePriceAtTheTopOfTheRangeInsteadOfWrapping) {
    store.SetInt("UpgradeValue_Store_KeyRewardCustomIdName", INT_MAX - 1);
    UpgradeValue reward("Reward");
    reward.Setup();
    // The plain sum, 10 + 10 * (INT_MAX - 1), is far beyond an int. Wrapped round it could turn
    // negative and make the upgrade pay the buyer.
    EXPECT_EQ(reward.GetCost(), INT_MAX);
    // This purchase goes from INT_MAX - 1 to INT_MAX. The next is accepted too, since there is no
    // cap, but the level has nowhere to go.
    EXPECT_TRUE(reward.Upgrade());
    EXPECT_TRUE(reward.Upgrade()) << "stays at the top level";
    EXPECT_EQ(reward.CurrentLevel(), INT_MAX);
}

TEST_F(UpgradeValueTest, AHostileStoredLevelIsHeldToZeroAndTheCapWithOneWarning) {
    // The stored number, whether the cap of 20 applies, the level expected after Setup and the
    // level then shown.
    const struct {
        int stored;
        bool capped;
        int level;
        int shown;
    } cases[] = {
        {-5, true, 0, 1},
        {INT_MIN, false, 0, 1},
        {INT_MAX, true, 20, 21},
        {INT_MAX, false, INT_MAX, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.capped ? " capped" : " uncapped"));
        // A new log for each case, so the single warning expected below belongs to this stored
        // value alone.
        Engine::CaptureLogSink log;
        store.SetInt("UpgradeValue_Store_KeyPowerCustomIdName", c.stored);
        UpgradeValue power("Power");
        power.hasMaxLevels = c.capped;
        power.maxLevels = 20;
        power.Setup();
        EXPECT_EQ(power.CurrentLevel(), c.level);
        EXPECT_EQ(power.GetLevelNormal(), c.shown) << "the top level reads as itself instead of overflowing";
        // A level used as it was stored, such as INT_MAX without a cap, must bring no warning; a
        // changed one must bring exactly one, naming both numbers.
        if (c.level == c.stored) {
            EXPECT_TRUE(log.Lines().empty());
        } else {
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].text, "Save: \"UpgradeValue_Store_KeyPowerCustomIdName\" holds " +
                                               std::to_string(c.stored) + ", out of range; " +
                                               std::to_string(c.level) + " is used");
        }
    }
}

class UpgradeAssetTest : public Fendra::Testing::AssetFolderTest {};

TEST_F(UpgradeAssetTest, AnUpgradeReadsEveryFieldAndOmittedOnesKeepTheDefaults) {
    folder.Write("Stamina.json", R"({"type": "UpgradeValue", "id": "Player", "upgradeName": "MaxStamina",
        "startAmount": 100, "addAmountPerLevel": 20, "hasMaxLevels": true, "maxLevels": 12,
        "startCost": 10, "addCostPerLevel": 15})");
    // Only the type is given, so every value checked on this asset below is a default.
    folder.Write("Plain.json", R"({"type": "UpgradeValue"})");
    const UpgradeValue* stamina = Engine::Resources::Load<UpgradeValue>("Stamina");
    const UpgradeValue* plain = Engine::Resources::Load<UpgradeValue>("Plain");
    ASSERT_NE(stamina, nullptr) << FirstError();
    ASSERT_NE(plain, nullptr) << FirstError();
    EXPECT_EQ(stamina->id, "Player");
    EXPECT_EQ(stamina->upgradeName, "MaxStamina");
    EXPECT_EQ(stamina->startAmount, 100.0f);
    EXPECT_EQ(stamina->addAmountPerLevel, 20.0f);
    EXPECT_TRUE(stamina->hasMaxLevels);
    EXPECT_EQ(stamina->maxLevels, 12);
    EXPECT_EQ(stamina->startCost, 10);
    EXPECT_EQ(stamina->addCostPerLevel, 15);
    EXPECT_EQ(plain->id, "CustomId");
    EXPECT_EQ(plain->upgradeName, "Name");
    EXPECT_EQ(plain->startAmount, 1.0f);
    EXPECT_FALSE(plain->hasMaxLevels);
    EXPECT_EQ(plain->maxLevels, 10);
    EXPECT_EQ(plain->startCost, 10);
    EXPECT_EQ(plain->addCostPerLevel, 10);
}

// A wrong kind of value refuses the whole asset: a fraction for a whole number, text for a number,
// a number for text, null for a flag. So does a negative price, unlike a negative startAmount,
// which is only raised to 0 with a warning.
TEST_F(UpgradeAssetTest, AMalformedUpgradeNamesTheFileAndTheFieldAndLoadsNothing) {
    struct Case {
        const char* json;
        const char* field;
    };
    const Case cases[] = {
        {R"({"type": "UpgradeValue", "maxLevels": 2.5})", "maxLevels"},
        {R"({"type": "UpgradeValue", "startAmount": "many"})", "startAmount"},
        {R"({"type": "UpgradeValue", "id": 7})", "id"},
        {R"({"type": "UpgradeValue", "hasMaxLevels": null})", "hasMaxLevels"},
        {R"({"type": "UpgradeValue", "startCost": -5})", "startCost"},
        {R"({"type": "UpgradeValue", "addCostPerLevel": -1})", "addCostPerLevel"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // Each case gets a file name of its own, so an error that names the file can only be about
        // this case.
        const std::string name = "Broken " + std::to_string(++index);
        folder.Write(name + ".json", c.json);
        Engine::Resources::SetRoot(folder.Path());
        EXPECT_EQ(Engine::Resources::Load<UpgradeValue>(name), nullptr) << c.json;
        EXPECT_NE(LastError().find(name), std::string::npos) << LastError();
        EXPECT_NE(LastError().find(std::string("field \"") + c.field + "\""), std::string::npos)
            << LastError();
    }
}

class GameUpgradesTest : public Fendra::Testing::AssetFolderTest {
protected:
    // The game's own assets are wanted here, so the root leaves the temporary folder the base
    // class works with.
    void SetUp() override {
        Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
        runtime.SetSaveStore(&store);
    }

    Engine::Runtime runtime;
    Engine::MemorySaveStore store;
};

TEST_F(GameUpgradesTest, TheGamesFourUpgradesLoadAndEachKeepsItsLevelUnderItsOwnKey) {
    // Asset name and expected store key. The key ends in the id and upgrade name from the asset,
    // so renaming any of the three means that a level players have already saved is no longer
    // found.
    const std::vector<std::pair<const char*, const char*>> upgrades = {
        {"Health", "UpgradeValue_Store_KeyHealthPlayerMaxHealth"},
        {"Power", "UpgradeValue_Store_KeyPowerPlayerPunchPower"},
        {"Stamina", "UpgradeValue_Store_KeyStaminaPlayerMaxStamina"},
        {"Reward", "UpgradeValue_Store_KeyRewardPlayerPunchReward"},
    };
    for (const auto& [name, key] : upgrades) {
        UpgradeValue* upgrade = Engine::Resources::Load<UpgradeValue>(name);
        ASSERT_NE(upgrade, nullptr) << FirstError();
        upgrade->Setup();
        upgrade->Upgrade();
        // Saving right after one purchase must write this upgrade's key and no other, which proves
        // that no two of them share a level.
        EXPECT_EQ(Fendra::Testing::KeysWrittenOnSave(store), std::vector<std::string>{key});
        // Five purchases in, each stat has grown by a clear share of where it started.
        for (int i = 0; i < 4; ++i) upgrade->Upgrade();
        // Commits the four later purchases, so the next upgrade's save reports its own key and not
        // this one as well.
        store.Save();
        // At level 5 the value is the start amount plus five steps, so each step has to be at
        // least a tenth of the start amount.
        EXPECT_GE(upgrade->GetValue(), 1.5f * upgrade->startAmount) << name;
        EXPECT_TRUE(upgrade->CanUpgrade()) << name << " is not capped by level 5";
    }
}

} // namespace
