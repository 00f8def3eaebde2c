// Numbers of the game's data files that lie outside what the game can use: each reader warns once,
// naming the file, the field, the value and the value used instead, and the asset loads with it.

#include "engine/assets/Resources.h"
#include "framework/modules/savevalue/SaveValueFloat.h"
#include "framework/modules/savevalue/SaveValueInt.h"
#include "framework/modules/score/ScoreData.h"
#include "framework/modules/wallet/Wallet.h"
#include "game/core/UpgradeValue.h"
#include "game/enemy/EnemyBodySkins.h"
#include "game/enemy/EnemyTuning.h"
#include "game/player/AttackAction.h"
#include "game/player/DodgeAction.h"
#include "tests/support/AssetFolderTest.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

struct OutOfRange {
    // Also becomes the test's name once its other characters are replaced, so two rows must not
    // end up with the same one.
    const char* what;
    const char* file;
    // Loads the asset and gives the field's value as the game uses it.
    std::function<float()> load;
    // The warning without its beginning: the test puts the path of the written file and a colon in
    // front.
    const char* warning;
    // The value expected in place of the bad one. It is a float for every row, so whole numbers,
    // fractions and single vector components fit the same table.
    float used;
};

// Reads the asset under the one name the test writes, "Hostile". A refused asset throws instead of
// giving null, so the row fails with a message and the field is not read through a null pointer.
template <class Asset>
const Asset& Loaded() {
    const Asset* asset = Engine::Resources::Load<Asset>("Hostile");
    if (!asset) throw std::runtime_error("the asset did not load");
    return *asset;
}

using Fendra::Core::UpgradeValue;
using Fendra::EnemySystem::EnemyBuilds;
using Fendra::EnemySystem::EnemyTuning;
using Fendra::Player::AttackAction;
using Fendra::Player::DodgeAction;
using Vantor::Modules::SaveValueSystem::SaveValueFloat;
using Vantor::Modules::SaveValueSystem::SaveValueInt;
using Vantor::Modules::ScoreSystem::ScoreData;
using Vantor::Modules::WalletSystem::Wallet;

// Each row has a single value out of range, because the test accepts exactly one warning. Most
// ranges are fixed, but some come from the asset itself: with min 0 and max 10, a startValue of 40
// becomes 10. Nested fields are named by their path, and a vector's warning adds the index of the
// component: in an offset of [0, 0, -9] it is [2], the z that the loader reads back as -3. A new
// row needs a load function that returns the very field its warning names.
const OutOfRange Cases[] = {
    {"falling upgrade", R"({"type": "UpgradeValue", "addAmountPerLevel": -20})",
     [] { return Loaded<UpgradeValue>().addAmountPerLevel; },
     "field \"addAmountPerLevel\": -20 is outside 0 to 1000000000; using 0", 0.0f},
    {"negative upgrade", R"({"type": "UpgradeValue", "startAmount": -100})",
     [] { return Loaded<UpgradeValue>().startAmount; },
     "field \"startAmount\": -100 is outside 0 to 1000000000; using 0", 0.0f},
    {"negative cap", R"({"type": "UpgradeValue", "maxLevels": -3})",
     [] { return static_cast<float>(Loaded<UpgradeValue>().maxLevels); },
     "field \"maxLevels\": -3 is outside 0 to 2147483647; using 0", 0.0f},
    {"negative damage", R"({"type": "AttackAction", "damageAmount": -10})",
     [] { return static_cast<float>(Loaded<AttackAction>().damageAmount); },
     "field \"damageAmount\": -10 is outside 0 to 1000000; using 0", 0.0f},
    {"still punch", R"({"type": "AttackAction", "attackSpeed": 0})",
     [] { return Loaded<AttackAction>().attackSpeed; },
     "field \"attackSpeed\": 0 is outside 0.1 to 10; using 0.1", 0.1f},
    {"negative cool-down", R"({"type": "DodgeAction", "coolDown": -1})",
     [] { return Loaded<DodgeAction>().coolDown; }, "field \"coolDown\": -1 is outside 0 to 60; using 0",
     0.0f},
    {"negative wallet cap",
     R"({"type": "Wallet", "walletID": "Money", "hasMax": true, "max": -5, "startAmount": 0})",
     [] { return static_cast<float>(Loaded<Wallet>().max); },
     "field \"max\": -5 is outside 0 to 2147483647; using 0", 0.0f},
    {"negative wallet start", R"({"type": "Wallet", "walletID": "Money", "startAmount": -50})",
     [] { return static_cast<float>(Loaded<Wallet>().startAmount); },
     "field \"startAmount\": -50 is outside 0 to 2147483647; using 0", 0.0f},
    {"negative score start", R"({"type": "ScoreData", "startAmount": -1})",
     [] { return static_cast<float>(Loaded<ScoreData>().startAmount); },
     "field \"startAmount\": -1 is outside 0 to 2147483647; using 0", 0.0f},
    {"setting outside its bounds", R"({"type": "SaveValueInt", "min": 0, "max": 10, "startValue": 40})",
     [] { return static_cast<float>(Loaded<SaveValueInt>().startValue); },
     "field \"startValue\": 40 is outside 0 to 10; using 10", 10.0f},
    {"scale outside its bounds",
     R"({"type": "SaveValueFloat", "minValue": 0, "maxValue": 1, "initValue": -2})",
     [] { return Loaded<SaveValueFloat>().initValue; }, "field \"initValue\": -2 is outside 0 to 1; using 0",
     0.0f},
    {"enemy without health", R"({"type": "EnemyTuning", "health": {"start": 0}})",
     [] { return static_cast<float>(Loaded<EnemyTuning>().health.start); },
     "field \"health.start\": 0 is outside 1 to 1000000; using 1", 1.0f},
    {"certain block", R"({"type": "EnemyTuning", "block": {"chance": 1.5}})",
     [] { return Loaded<EnemyTuning>().blockChance; },
     "field \"block.chance\": 1.5 is outside 0 to 1; using 1", 1.0f},
    {"warning longer than the cycle", R"({"type": "EnemyTuning", "attack": {"alarmDuration": 5}})",
     [] { return Loaded<EnemyTuning>().alarmDuration; },
     "field \"attack.alarmDuration\": 5 is outside 0 to 2; using 2", 2.0f},
    {"patrol point outside the ring",
     R"({"type": "EnemyTuning", "patrol": {"points": [{"offset": [0, 0, 1]}, {"offset": [0, 0, -9]}]}})",
     [] { return Loaded<EnemyTuning>().patrolPoints.at(1).z; },
     "field \"patrol.points[1].offset\": [2] -9 is outside -3 to 3; using -3", -3.0f},
    {"giant build", R"({"type": "EnemyBuilds", "builds": [{"name": "Giant", "torsoScale": [0.5, 4, 0.3]}]})",
     [] { return Loaded<EnemyBuilds>().Skins()[0].BodySkin().torsoScale.y; },
     "field \"builds[0].torsoScale\": [1] 4 is outside 0.05 to 2; using 2", 2.0f},
    {"glowing colour",
     R"({"type": "EnemyBuilds", "builds": [{"name": "Neon", "body": {"color": [1.4, 0.2, 0.2]}}]})",
     [] { return Loaded<EnemyBuilds>().Skins()[0].Material1().color.r; },
     "field \"builds[0].body.color\": [0] 1.4 is outside 0 to 1; using 1", 1.0f},
};

// Joins the temporary asset folder and its captured log with the table row, so every row runs as a
// test of its own with a fresh fixture.
class AssetRangesTest : public Fendra::Testing::AssetFolderTest,
                        public testing::WithParamInterface<OutOfRange> {};

TEST_P(AssetRangesTest, AValueOutOfRangeIsWarnedOfAndTheNearestInRangeUsed) {
    // The file has to be there before the row's load function runs. The path that comes back is
    // kept because the warning is expected to begin with it.
    const auto file = folder.Write("Hostile.json", GetParam().file);
    // Calling load is what reads the file, so the log can be checked only after this line.
    EXPECT_FLOAT_EQ(GetParam().load(), GetParam().used);
    // Exactly one line: a second warning for the same field, or an error beside it, fails the row.
    // Stopping here also guards the index used below.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, file.string() + ": " + GetParam().warning);
}

// Makes one test for each row of Cases, named by the function that follows instead of by its
// index.
INSTANTIATE_TEST_SUITE_P(HostileAssets, AssetRangesTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<OutOfRange>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "negative cool-down" becomes "negative_cool_down".
                             std::string name = info.param.what;
                             for (char& c : name) {
                                 // The cast matters because std::isalnum is undefined for a
                                 // negative char, which a letter outside ASCII can be.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

} // namespace
