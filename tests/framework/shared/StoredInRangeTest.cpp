// Values a damaged or edited save can hold, as each reader of the store loads them: held to the
// reader's range, with one warning naming the key and the value used, and the store left as it was.

#include "engine/log/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/save/MemorySaveStore.h"
#include "framework/modules/levels/LevelsManager.h"
#include "framework/modules/savevalue/SaveValueFloat.h"
#include "framework/modules/savevalue/SaveValueInt.h"
#include "framework/modules/score/ScoreData.h"
#include "framework/modules/wallet/Wallet.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

constexpr int Most = std::numeric_limits<int>::max();
constexpr int Least = std::numeric_limits<int>::min();

// One row of the table: a stored number outside the reader's range and the number the reader gives
// in its place. `used` must itself lie within that range, because the second test stores it and
// expects it to load without a warning.
struct HostileValue {
    const char* what;
    // The full key in the store. For the wallet, score and setting rows it ends with the ID that
    // the loader sets, as "CurrentWalletValueMoney" ends with "Money", so changing an ID in a
    // loader means changing its rows too.
    const char* key;
    int stored;
    // Loads the value as its reader does and returns what the game then uses.
    std::function<int()> load;
    int used;
};

// Like the other loaders, this builds a new reader on each call, so the result comes from what the
// store holds at that moment and not from an earlier load.
int ContinuesLevel() {
    Vantor::Modules::LevelsSystem::LevelsManager levels;
    levels.LoadSave();
    return levels.CurrentContinuesLevelIndex();
}

int LevelIndex() {
    Vantor::Modules::LevelsSystem::LevelsManager levels;
    levels.LoadSave();
    return levels.CurrentLevelIndex();
}

int Coins(bool capped) {
    Vantor::Modules::WalletSystem::Wallet money;
    money.walletID = "Money";
    // Only this flag differs between the two wallet rows. `max` is set in both, but -40 is raised
    // to 0 with the cap off, and the largest int is cut to 500 with it on.
    money.hasMax = capped;
    money.max = 500;
    money.Setup();
    return money.CurrentAmount();
}

int BestScore() {
    Vantor::Modules::ScoreSystem::ScoreData score;
    score.scoreID = "Main";
    score.Setup();
    return score.BestScore();
}

int Difficulty() {
    Vantor::Modules::SaveValueSystem::SaveValueInt difficulty;
    difficulty.itemID = "Difficulty";
    difficulty.min = 0;
    difficulty.max = 10;
    difficulty.Setup();
    return difficulty.CurrentValue();
}

const HostileValue HostileValues[] = {
    {"negative level", "CurrentContinuesLevelIndexStoreKey", -5, ContinuesLevel, 1},
    {"zero level", "CurrentContinuesLevelIndexStoreKey", 0, ContinuesLevel, 1},
    {"lowest level index", "CurrentLevelIndexStoreKey", Least, LevelIndex, 1},
    {"negative coins", "CurrentWalletValueMoney", -40, [] { return Coins(false); }, 0},
    {"coins above the cap", "CurrentWalletValueMoney", Most, [] { return Coins(true); }, 500},
    {"negative best score", "BestScoreKeyMain", -7, BestScore, 0},
    {"setting above its bounds", "SaveItemKeyIntDifficulty", 99, Difficulty, 10},
};

// Runs both checks below once for each row of the table, with a new store, runtime and log every
// time.
class StoredInRangeTest : public testing::TestWithParam<HostileValue> {
protected:
    StoredInRangeTest() { runtime.SetSaveStore(&store); }

    // Declared before the runtime, which is given its address, so the store is destroyed after the
    // runtime.
    Engine::MemorySaveStore store;
    Engine::Runtime runtime;
    Engine::CaptureLogSink log;
};

TEST_P(StoredInRangeTest, IsHeldToItsRangeWithOneWarningNamingTheKeyAndTheValueUsed) {
    const HostileValue& value = GetParam();
    store.SetInt(value.key, value.stored);
    EXPECT_EQ(value.load(), value.used);
    // An assertion that stops the test, because the lines below read the first entry and must not
    // run on an empty log.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, "Save: \"" + std::string(value.key) + "\" holds " +
                                       std::to_string(value.stored) + ", out of range; " +
                                       std::to_string(value.used) + " is used");
    EXPECT_EQ(store.GetInt(value.key), value.stored) << "nothing is written back at load";
}

TEST_P(StoredInRangeTest, AValueInItsRangeLoadsAsStoredWithoutAWord) {
    const HostileValue& value = GetParam();
    store.SetInt(value.key, value.used);
    EXPECT_EQ(value.load(), value.used);
    EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(HostileSaves, StoredInRangeTest, testing::ValuesIn(HostileValues),
                         [](const testing::TestParamInfo<HostileValue>& info) {
                             std::string name = info.param.what;
                             for (char& c : name) {
                                 // GoogleTest takes only letters, digits and underscores in these
                                 // names, so "zero level" becomes "zero_level". The cast is needed
                                 // because `isalnum` is undefined for negative `char` values.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

TEST(StoredFloatTest, ASettingThatIsNotANumberLoadsTheDefaultWithOneWarning) {
    Engine::MemorySaveStore store;
    Engine::Runtime runtime;
    runtime.SetSaveStore(&store);
    Engine::CaptureLogSink log;
    // NaN compares false with every bound, so a plain test against a minimum and maximum would not
    // catch it. There is no nearest bound to hold it to either, hence the fall back to
    // `initValue`, 0.5.
    store.SetFloat("SaveItemKeyFloatVolume", std::numeric_limits<float>::quiet_NaN());
    Vantor::Modules::SaveValueSystem::SaveValueFloat volume;
    volume.itemID = "Volume";
    volume.initValue = 0.5f;
    volume.Setup();
    EXPECT_EQ(volume.CurrentValue(), 0.5f);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Save: \"SaveItemKeyFloatVolume\" holds nan, out of range; 0.5 is used");
}

} // namespace
