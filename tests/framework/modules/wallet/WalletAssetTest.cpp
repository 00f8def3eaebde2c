/*
 * Writes small JSON files into a test folder, loads them by name through Resources and compares
 * the resulting wallets and sounds with what was written. Three outcomes are told apart: a
 * complete or partial file loads, a value of the wrong type or a missing reference fails the load
 * with an error, and a misspelled key or out-of-range number loads with a warning. One test leaves
 * the folder and reads the game's own wallets instead. Messages are checked through the captured
 * log, so their wording is part of what is tested.
 */
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "framework/modules/sound/SoundData.h"
#include "framework/modules/wallet/Wallet.h"
#include "tests/support/AssetFolderTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Vantor::Modules::WalletSystem::Wallet;

using WalletAssetTest = Fendra::Testing::AssetFolderTest;

TEST_F(WalletAssetTest, ReadsEveryEditorFieldAndLoadsTheCollectSoundByName) {
    // The sound sits in a subfolder, yet the wallet names it just "Coin": the reference is
    // resolved by asset name, not by path.
    folder.Write("sounds/Coin.json", R"({"type": "SoundData", "volume": 0.5})");
    folder.Write("Gems.json", R"({"type": "Wallet", "walletID": "Diamond", "walletName": "Gems",
        "walletDescription": "Rare", "walletSprite": "Rounded", "collectSound": "Coin",
        "startAmount": 3, "hasMax": true, "max": 99})");
    const Wallet* gems = Engine::Resources::Load<Wallet>("Gems");
    ASSERT_NE(gems, nullptr) << FirstError();
    EXPECT_EQ(gems->WalletID(), "Diamond");
    EXPECT_EQ(gems->WalletName(), "Gems");
    EXPECT_EQ(gems->WalletDescription(), "Rare");
    EXPECT_EQ(gems->WalletSprite().name, "Rounded");
    // Compares addresses, not contents, so it holds only while both loads hand out the same
    // SoundData object.
    EXPECT_EQ(gems->CollectSound(), Engine::Resources::Load<Vantor::Modules::SoundSystem::SoundData>("Coin"));
    EXPECT_EQ(gems->startAmount, 3);
    EXPECT_TRUE(gems->hasMax);
    EXPECT_EQ(gems->max, 99);
}

// The type key alone is enough for a load. These defaults are what a wallet file may leave out, so
// changing one changes each file that relies on it.
TEST_F(WalletAssetTest, OmittedFieldsKeepTheDefaultsOfANewWallet) {
    folder.Write("Plain.json", R"({"type": "Wallet"})");
    const Wallet* plain = Engine::Resources::Load<Wallet>("Plain");
    ASSERT_NE(plain, nullptr) << FirstError();
    EXPECT_EQ(plain->walletID, "WalletID");
    EXPECT_EQ(plain->walletName, "Wallet Name");
    EXPECT_EQ(plain->walletDescription, "Wallet Description");
    EXPECT_TRUE(plain->walletSprite.name.empty());
    EXPECT_EQ(plain->collectSound, nullptr);
    EXPECT_EQ(plain->startAmount, 10);
    EXPECT_FALSE(plain->hasMax);
    EXPECT_EQ(plain->max, 10);
}

// Each case breaks one field: text or a fraction for an int, a number for a bool or a string, and
// a sound name that no file provides. Nothing is converted or rounded, so 2.5 does not become a
// max of 2.
TEST_F(WalletAssetTest, AFieldTheWalletCannotTakeFailsTheLoadNamingFileAndField) {
    struct Case {
        const char* fields;
        const char* field;
    };
    const Case cases[] = {
        {R"("startAmount": "ten")", "startAmount"},
        {R"("hasMax": 1)", "hasMax"},
        {R"("walletID": 7)", "walletID"},
        {R"("max": 2.5)", "max"},
        {R"("collectSound": "No Such Sound")", "collectSound"},
    };
    for (const Case& bad : cases) {
        // The rounds reuse one file name, so the loaded assets are dropped and the root is set
        // again after the rewrite. Clearing the log makes FirstError return this round's message
        // and not that of the round before.
        Engine::Resources::UnloadAll();
        log.Clear();
        folder.Write("Broken.json", std::string(R"({"type": "Wallet", )") + bad.fields + "}");
        Engine::Resources::SetRoot(folder.Path());
        EXPECT_EQ(Engine::Resources::Load<Wallet>("Broken"), nullptr) << bad.fields;
        const std::string error = FirstError();
        EXPECT_NE(error.find("Broken.json"), std::string::npos) << error;
        // The quotes are part of the search, so the message must name the field exactly and not
        // merely contain its letters.
        EXPECT_NE(error.find(std::string("field \"") + bad.field + "\""), std::string::npos) << error;
    }
}

TEST_F(WalletAssetTest, TheGamesWalletsLoadWithTheIdentifiersTheInterfaceLooksUp) {
    Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    for (const char* name : {"Money", "Diamond"}) {
        const Wallet* wallet = Engine::Resources::Load<Wallet>(name);
        ASSERT_NE(wallet, nullptr) << FirstError();
        // The identifier has to equal the asset name, as code that looks up "Money" or "Diamond"
        // would otherwise find no wallet.
        EXPECT_EQ(wallet->WalletID(), name);
        EXPECT_FALSE(wallet->hasMax);
    }
}

} // namespace

namespace {

using Vantor::Modules::SoundSystem::SoundData;

// Slips a reader can live with load, with a warning that says what was read instead.
TEST_F(WalletAssetTest, MisspelledKeysAndOutOfRangeValuesAreWarnedOf) {
    // Differs from walletID only in the case of its last letter. Keys are case-sensitive, so the
    // wallet still loads but does not take "Diamond" from it.
    const auto wallet = folder.Write("Gems.json", R"({"type": "Wallet", "walletId": "Diamond"})");
    const auto sound =
        folder.Write("Click.json", R"({"type": "SoundData", "cli": "x", "volume": -3, "pitchOffset": 5})");
    const auto loud = folder.Write("Loud.json", R"({"type": "SoundData", "volume": 100000})");
    const auto capped =
        folder.Write("Capped.json", R"({"type": "Wallet", "startAmount": 500, "hasMax": true, "max": 99})");

    ASSERT_NE(Engine::Resources::Load<Wallet>("Gems"), nullptr);
    const SoundData* click = Engine::Resources::Load<SoundData>("Click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->volume, 0.0f);
    EXPECT_FLOAT_EQ(click->pitchOffset, 0.9f);
    EXPECT_EQ(Engine::Resources::Load<SoundData>("Loud")->volume, 1.0f);
    // The upper limit for startAmount comes from the wallet's own max when hasMax is set, so 500
    // becomes 99.
    EXPECT_EQ(Engine::Resources::Load<Wallet>("Capped")->startAmount, 99);

    std::vector<std::string> lines;
    for (const Engine::LogLine& line : log.Lines()) lines.push_back(line.text);
    // The order is fixed: files in the order they were loaded above, and within Click the two
    // range warnings before the unknown key, although "cli" comes first in the file.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         wallet.string() + ": unknown field \"walletId\", ignored; did you mean `walletID`?",
                         sound.string() + ": field \"volume\": -3 is outside 0 to 1; using 0",
                         sound.string() + ": field \"pitchOffset\": 5 is outside 0 to 0.9; using 0.9",
                         sound.string() + ": unknown field \"cli\", ignored; did you mean `clip`?",
                         loud.string() + ": field \"volume\": 100000 is outside 0 to 1; using 1",
                         capped.string() + ": field \"startAmount\": 500 is outside 0 to 99; using 99",
                     }));
    // As many warnings as lines means that nothing was logged at another level.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), lines.size());
}

} // namespace
