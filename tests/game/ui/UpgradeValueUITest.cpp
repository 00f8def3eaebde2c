/*
 * Buys levels of an upgrade through a shop button and checks everything a purchase touches: the
 * level, the wallet, the save store, the labels, the haptics, the notifications and the trace. A
 * test sets the upgrade's limits, opens the shop with a sum of money, taps the button and reads
 * the results. The wallet and the upgrade belong to the fixture and the scene only points to them,
 * so tests can also change them directly and watch the card follow. Prices start at 10 and the
 * second level costs 20, which is what the sums of money are chosen around.
 */
#include "game/ui/UpgradeValueUI.h"

#include "engine/haptics/RecordingHapticsDevice.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/modules/notification/NotificationManager.h"
#include "framework/modules/wallet/Wallet.h"
#include "framework/modules/wallet/WalletsManager.h"
#include "game/core/UpgradeValue.h"
#include "tests/engine/ui/InterfaceFixture.h"
#include "tests/support/SaveCommits.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::HapticPreset;
using Fendra::Core::UpgradeValue;
using Fendra::UI::UpgradeValueUI;
using Vantor::Modules::WalletSystem::Wallet;

// Shared by the button's placement and the tap in `Buy`, so that moving one moves the other.
constexpr glm::vec2 ButtonCentre{270.0f, 200.0f};

class UpgradeValueUITest : public Fendra::Testing::InterfaceFixture {
protected:
    void SetUp() override {
        // The store is in place before the upgrade's `Setup`, so that whatever this reads or saves
        // goes to the test's own empty store.
        runtime.SetSaveStore(&store);
        runtime.SetHapticsDevice(&haptics);
        coins.walletID = "Money";
        coins.startAmount = 0;
        upgrade.Setup();
    }

    // The shop with one button; `withLevel` gives it a level label.
    void OpenShop(int money, bool withLevel = true) {
        // Has to come before the scene loads, because the wallet is set up while the scene is
        // being built.
        coins.startAmount = money;
        LoadScene("Shop", [&](Engine::Scene& scene) {
            Engine::Canvas& canvas = AddCanvas(scene);
            auto& wallets =
                canvas.GetGameObject().AddComponent<Vantor::Modules::WalletSystem::WalletsManager>();
            wallets.money = &coins;
            wallets.wallets = {&coins};
            wallets.Setup(nullptr);
            canvas.GetGameObject()
                .AddComponent<Vantor::Modules::NotificationSystem::NotificationManager>()
                .Setup(nullptr);

            Engine::GameObject& buttonObject =
                AddImage(canvas.GetGameObject(), "Button", ButtonCentre, {200, 120});
            shop = &buttonObject.AddComponent<UpgradeValueUI>();
            shop->upgradeButton = &buttonObject.AddComponent<Engine::Button>();
            shop->upgradeValue = &upgrade;
            shop->costText =
                &AddElement(buttonObject, "Cost", {100, 30}, {180, 50}).AddComponent<Engine::Text>();
            // Without the label `levelText` stays null, which the component has to put up with;
            // `Level` must not be called then, as it reads through that pointer.
            if (withLevel) {
                shop->levelText =
                    &AddElement(buttonObject, "Level", {100, 90}, {180, 50}).AddComponent<Engine::Text>();
            }
        });
    }

    void Buy() { Tap(ButtonCentre); }
    std::string Cost() const { return shop->costText->GetText(); }
    std::string Level() const { return shop->levelText->GetText(); }

    std::vector<std::string> Notifications() const {
        std::vector<std::string> texts;
        for (const auto& line : trace.Lines("notification")) {
            // Checked here, so each test that reads its notifications also requires every one of
            // them to be forced.
            EXPECT_EQ(line["forced"], true);
            texts.push_back(line["text"]);
        }
        return texts;
    }

    Fendra::Testing::TraceCapture trace;
    Engine::MemorySaveStore store;
    Engine::RecordingHapticsDevice haptics;
    // Components in the scene hold plain pointers to the wallet and the upgrade, so both have to
    // outlive their use there.
    Wallet coins;
    UpgradeValue upgrade{"Power"};
    UpgradeValueUI* shop = nullptr;
};

TEST_F(UpgradeValueUITest, AFreshUpgradeShowsLevelOneAndTheStartPrice) {
    OpenShop(0);
    EXPECT_EQ(Cost(), "10");
    // The label counts from 1 while the stored level counts from 0.
    EXPECT_EQ(Level(), "LEVEL 1");
}

TEST_F(UpgradeValueUITest, AWalletHoldingExactlyThePriceBuysTheLevelEndsAtZeroAndSavesBothInOneCommit) {
    OpenShop(10);
    // One inner list per commit: two separate saves would give two lists and fail the comparison,
    // even with the same keys.
    std::vector<std::vector<std::string>> commits;
    auto committed = store.OnCommitted.SubscribeScoped(
        [&](const Engine::SaveCommit& commit) { commits.push_back(commit.writtenKeys); });
    Buy();
    EXPECT_EQ(upgrade.CurrentLevel(), 1);
    EXPECT_EQ(coins.CurrentAmount(), 0);
    EXPECT_EQ(store.GetInt("UpgradeValue_Store_KeyPowerCustomIdName"), 1);
    EXPECT_EQ(commits, (std::vector<std::vector<std::string>>{
                           {"CurrentWalletValueMoney", "UpgradeValue_Store_KeyPowerCustomIdName"}}))
        << "the level and the coins paid for it, one commit";
    // The default of -1 tells a saved balance of 0 from a key that was never written.
    EXPECT_EQ(store.GetInt("CurrentWalletValueMoney", -1), 0);
    EXPECT_EQ(Cost(), "20");
    EXPECT_EQ(Level(), "LEVEL 2");
    EXPECT_EQ(haptics.Played(), std::vector<HapticPreset>{HapticPreset::LightImpact});
    EXPECT_TRUE(Notifications().empty());

    const auto lines = trace.Lines("upgrade");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["asset"], "Power");
    // The trace gives the level reached, 1, where the label now reads 2, and the price just paid,
    // 10, not the next one.
    EXPECT_EQ(lines[0]["level"], 1);
    EXPECT_EQ(lines[0]["cost"], 10);
    EXPECT_EQ(lines[0]["result"], "bought");
}

TEST_F(UpgradeValueUITest, AWalletShortOfThePriceTakesNothingAndSaysNoEnoughMoney) {
    // One coin short of the price of 10.
    OpenShop(9);
    Buy();
    EXPECT_EQ(upgrade.CurrentLevel(), 0);
    EXPECT_EQ(coins.CurrentAmount(), 9);
    // A refused purchase must not write even an unchanged level.
    EXPECT_FALSE(store.HasKey("UpgradeValue_Store_KeyPowerCustomIdName"));
    EXPECT_EQ(Notifications(), std::vector<std::string>{"No Enough Money"});
    EXPECT_EQ(haptics.Played(), std::vector<HapticPreset>{HapticPreset::Warning});
    EXPECT_EQ(trace.Lines("upgrade").at(0)["result"], "no_money");
}

TEST_F(UpgradeValueUITest, ACappedUpgradeAtItsMaximumSaysReachedMaxAndTakesNoMoney) {
    upgrade.hasMaxLevels = true;
    upgrade.maxLevels = 1;
    // The first tap costs 10 and leaves 90, enough for the next price of 20, so only the cap can
    // refuse the second tap.
    OpenShop(100);
    Buy();
    Buy();
    EXPECT_EQ(upgrade.CurrentLevel(), 1);
    EXPECT_EQ(coins.CurrentAmount(), 90);
    EXPECT_EQ(Level(), "LEVEL 2");
    EXPECT_EQ(Notifications(), std::vector<std::string>{"Reached Max"});
    EXPECT_EQ(haptics.Played(),
              (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::Warning}));
    const auto lines = trace.Lines("upgrade");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["result"], "max");
    // A refusal at the cap still traces the price that would have been asked, with the level
    // unchanged.
    EXPECT_EQ(lines[1]["cost"], 20);
    EXPECT_EQ(lines[1]["level"], 1);
}

TEST_F(UpgradeValueUITest, AButtonWithoutALevelLabelUpdatesOnlyThePrice) {
    OpenShop(10, false);
    Buy();
    EXPECT_EQ(Cost(), "20");
}

TEST_F(UpgradeValueUITest, ADisabledButtonStopsFollowingTheLevelAndCatchesUpWhenEnabled) {
    OpenShop(0);
    shop->GetGameObject().SetActive(false);
    // Raised directly, without the button or the wallet, so only the card's own link to the
    // upgrade could change the label.
    upgrade.Upgrade();
    EXPECT_EQ(Cost(), "10");
    shop->GetGameObject().SetActive(true);
    EXPECT_EQ(Cost(), "20");
}

TEST_F(UpgradeValueUITest, TheCardLooksUnaffordableWhileTheWalletCannotPayAndFollowsTheWallet) {
    OpenShop(9);
    shop->affordable.cost = {0.0f, 0.0f, 0.0f, 1.0f};
    shop->unaffordable.cost = {1.0f, 0.0f, 0.0f, 1.0f};
    // The colours were set after the card had already drawn itself; turning it off and on makes it
    // apply them.
    shop->GetGameObject().SetActive(false);
    shop->GetGameObject().SetActive(true);
    EXPECT_FALSE(shop->LooksAffordable());
    EXPECT_EQ(shop->costText->Color(), shop->unaffordable.cost);
    // No frame runs before the checks, so the card has to react to the wallet's change itself.
    coins.Add(1);
    EXPECT_TRUE(shop->LooksAffordable()) << "10 coins pay the price of 10";
    EXPECT_EQ(shop->costText->Color(), shop->affordable.cost);
    Buy();
    EXPECT_FALSE(shop->LooksAffordable()) << "the next level costs 20 and the wallet is empty";
}

TEST_F(UpgradeValueUITest, TheGainLabelSaysWhatTheNextLevelAddsAndTheTopLevelSaysSo) {
    upgrade.addAmountPerLevel = 20.0f;
    upgrade.hasMaxLevels = true;
    upgrade.maxLevels = 1;
    OpenShop(100);
    shop->gainName = "health";
    shop->gainText = &shop->GetGameObject().AddComponent<Engine::Text>();
    // The label was added after the shop opened, so the card is turned off and on to fill it in.
    shop->GetGameObject().SetActive(false);
    shop->GetGameObject().SetActive(true);
    EXPECT_EQ(shop->gainText->GetText(), "+20 health");
    // The cap is one level, so this purchase reaches the top and there is no next gain left to
    // show.
    Buy();
    EXPECT_EQ(shop->gainText->GetText(), "Top level");
}

TEST(UpgradeGainLabel, ShowsTheAmountInAsFewDigitsAsItNeeds) {
    // Whole amounts drop their decimals, a negative one keeps its own sign with no plus, and an
    // empty name leaves no space at the end.
    const struct {
        float amount;
        const char* name;
        const char* shown;
    } cases[] = {{20.0f, "health", "+20 health"},
                 {0.5f, "power", "+0.5 power"},
                 {1.0f, "per hit", "+1 per hit"},
                 {-2.0f, "", "-2"}};
    for (const auto& c : cases) EXPECT_EQ(UpgradeValueUI::GainLabel(c.amount, c.name), c.shown);
}

} // namespace
