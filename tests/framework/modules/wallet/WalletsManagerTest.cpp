/*
 * Checks how a manager loads, finds, saves and resets a group of wallets. Two sets matter here:
 * the listed wallets, which saves and resets walk, and the money wallet, which is loaded and can
 * be found even when it is not listed. Place builds the scene and calls Setup by hand, while the
 * last test leaves that to the framework manager and lets a loss of focus trigger the save. The
 * wallets and the store belong to the fixture, and the manager only points at them.
 */
#include "framework/modules/wallet/WalletsManager.h"

#include "engine/assets/Resources.h"
#include "engine/save/MemorySaveStore.h"
#include "framework/core/ActionEvent.h"
#include "framework/core/VantorManager.h"
#include "framework/modules/wallet/Wallet.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/SaveCommits.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using Vantor::Modules::WalletSystem::Wallet;
using Vantor::Modules::WalletSystem::WalletsManager;

class WalletsManagerTest : public Fendra::Testing::RuntimeFixture {
protected:
    WalletsManagerTest() {
        runtime.SetSaveStore(&store);
        coins.walletID = "Money";
        gems.walletID = "Diamond";
        // Shares its identifier with coins on purpose, to show what happens to a duplicate.
        twin.walletID = "Money";
        gold.walletID = "Gold";
    }

    WalletsManager& Place(std::vector<Wallet*> listed, Wallet* money) {
        LoadScene("Main", [&](Engine::Scene& scene) {
            manager = &scene.CreateGameObject("Wallets").AddComponent<WalletsManager>();
            // The fields are filled while the scene is being built, since Setup reads them right
            // after.
            manager->wallets = std::move(listed);
            manager->money = money;
        });
        manager->Setup(nullptr);
        return *manager;
    }

    std::vector<std::string> CommittedKeys() { return Fendra::Testing::KeysWrittenOnSave(store); }

    Engine::MemorySaveStore store;
    Wallet coins, gems, twin, gold;
    WalletsManager* manager = nullptr;
};

TEST_F(WalletsManagerTest, SetupLoadsListedWalletsAndMoneyAndTheFirstOfAnIdentifierIsFound) {
    store.SetInt("CurrentWalletValueGold", 70);
    store.SetInt("CurrentWalletValueDiamond", 4);
    // Covers three oddities at once: an empty entry, a second "Money" after coins, and a money
    // wallet that is not in the list.
    WalletsManager& wallets = Place({&coins, nullptr, &gems, &twin}, &gold);
    EXPECT_EQ(WalletsManager::Instance(), &wallets);
    EXPECT_EQ(gold.CurrentAmount(), 70) << "money loads even when it is not listed";
    EXPECT_EQ(gems.CurrentAmount(), 4);
    // Hidden behind coins for lookups but still loaded. Nothing is stored under "Money", so it
    // gets the start amount.
    EXPECT_EQ(twin.CurrentAmount(), 10);
    EXPECT_THAT(wallets.GetAllWallets(), ElementsAre(&coins, &gems, &twin)) << "empty entries are dropped";
    EXPECT_EQ(wallets.Money(), &gold);

    Wallet* found = nullptr;
    EXPECT_TRUE(wallets.TryGetWallet("Money", found));
    EXPECT_EQ(found, &coins);
    EXPECT_TRUE(wallets.TryGetWallet("Gold", found));
    EXPECT_EQ(found, &gold);
    // The failed lookup also has to clear the pointer, which still holds gold from the call
    // before.
    EXPECT_FALSE(wallets.TryGetWallet("Ruby", found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(WalletsManagerTest, SavesAndResetsWalkOnlyTheListedWallets) {
    WalletsManager& wallets = Place({&coins, &gems}, &gold);
    coins.Add(5);
    gold.Add(5);
    // Gems did not change and gold is not listed, so the key of coins is the only one written.
    wallets.Save();
    EXPECT_THAT(CommittedKeys(), ElementsAre("CurrentWalletValueMoney")) << "unchanged and unlisted stay out";

    wallets.ResetCurrentGameAmount();
    EXPECT_EQ(coins.CurrentGameAmount(), 0);
    EXPECT_EQ(gold.CurrentGameAmount(), 5);

    // Takes gems to 11, and the reset brings it back to 10, the amount it was loaded with. It is
    // still written by the save below, so having been modified is what counts, not a different
    // value.
    gems.Add(1);
    wallets.ResetAllWallets();
    EXPECT_EQ(coins.CurrentAmount(), 10);
    EXPECT_EQ(gems.CurrentAmount(), 10);
    EXPECT_EQ(gold.CurrentAmount(), 15);
    wallets.Save();
    EXPECT_THAT(CommittedKeys(),
                UnorderedElementsAre("CurrentWalletValueMoney", "CurrentWalletValueDiamond"));
}

TEST_F(WalletsManagerTest, ACustomWalletIsRegisteredSetUpAndSavedOnceItsIdentifierIsNew) {
    store.SetInt("CurrentWalletValueGold", 33);
    WalletsManager& wallets = Place({&coins}, &coins);
    // Ignored, because coins already holds "Money". The second call with gold further down is
    // dropped for the same reason.
    wallets.AddCustomWallet(&twin);
    wallets.AddCustomWallet(&gold);
    wallets.AddCustomWallet(&gold);
    EXPECT_THAT(wallets.GetAllWallets(), ElementsAre(&coins, &gold));
    // Registering also runs the wallet's setup, which is how the stored 33 gets in after the
    // manager was set up.
    EXPECT_EQ(gold.CurrentAmount(), 33);
    Wallet* found = nullptr;
    ASSERT_TRUE(wallets.TryGetWallet("Gold", found));
    EXPECT_EQ(found, &gold);
    gold.Add(1);
    wallets.Save();
    EXPECT_EQ(store.GetInt("CurrentWalletValueGold"), 34);
}

// Through the framework manager, as the game places it.
TEST_F(WalletsManagerTest, WhatANewPlayerEarnedIsStoredAtTheNextFocusLoss) {
    // Clears the shared action event state before and after the test, so that nothing passes
    // between this test and its neighbours.
    Vantor::Core::ActionEvent::ResetForTests();
    Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    LoadScene("Boot", [&](Engine::Scene& scene) {
        Engine::GameObject& root = scene.CreateGameObject("Vantor");
        root.AddComponent<Vantor::Core::VantorManager>();
        auto& wallets = root.CreateChild("Wallets").AddComponent<WalletsManager>();
        wallets.money = &coins;
        wallets.wallets = {&coins, &gems};
    });
    // No Setup is called here: loading the scene with the framework manager has to have done it.
    EXPECT_EQ(coins.CurrentAmount(), 10);
    coins.Add(5);
    std::vector<std::string> written;
    // The scoped subscription ends before the list it writes to, being declared after it.
    auto subscription = store.OnCommitted.SubscribeScoped(
        [&](const Engine::SaveCommit& commit) { written = commit.writtenKeys; });
    runtime.NotifyFocus(false);
    // Gems is listed too, but it never changed and so is not stored.
    EXPECT_THAT(written, ElementsAre("CurrentWalletValueMoney"));
    EXPECT_EQ(store.GetInt("CurrentWalletValueMoney"), 15);
    Engine::Resources::UnloadAll();
    Vantor::Core::ActionEvent::ResetForTests();
}

} // namespace
