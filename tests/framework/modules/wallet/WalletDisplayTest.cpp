/*
 * Puts a wallet display in a scene and checks its label and icon while the wallet behind it
 * changes. The label follows the wallet's modify event and is also refreshed on enabling, so a
 * change that raises no event stays unseen until one of the two happens. The icon punch is a
 * tween, which is why those tests run frames and change the time scale. The wallet belongs to the
 * fixture, not to the scene, and can be changed after the display is gone.
 */
#include "framework/modules/wallet/WalletDisplay.h"

#include "engine/runtime/Runtime.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "framework/modules/wallet/Wallet.h"
#include "tests/framework/shared/DisplayFixture.h"

#include <gtest/gtest.h>

namespace {

using Vantor::Modules::WalletSystem::Wallet;
using Vantor::Modules::WalletSystem::WalletDisplay;
using Type = WalletDisplay::WalletDisplayType;

class WalletDisplayTest : public Fendra::Testing::DisplayFixture {
protected:
    WalletDisplayTest() {
        // The store has to be in place before Setup, which loads the amount from it. It is empty
        // here, so coins start at the default of 10.
        runtime.SetSaveStore(&store);
        coins.walletID = "Money";
        coins.walletName = "Coins";
        coins.walletSprite = {"Circle"};
        coins.Setup();
    }

    WalletDisplay& Build(Type type, bool animate = false) {
        return BuildDisplay<WalletDisplay>([&](WalletDisplay& display) {
            display.wallet = &coins;
            display.type = type;
            display.animateWhenUpdated = animate;
            Engine::GameObject& iconObject =
                AddImage(display.GetGameObject(), "Icon", {20.0f, 40.0f}, {30.0f, 30.0f});
            icon = &iconObject.GetTransform();
            display.iconToAnimate = icon;
            display.walletImage = iconObject.GetComponent<Engine::Image>();
        });
    }

    float IconScale() const { return icon->LocalScale().x; }

    Engine::MemorySaveStore store;
    Wallet coins;
    Engine::Transform* icon = nullptr;
};

TEST_F(WalletDisplayTest, ShowsItsAmountWhenEnabledAndTheAmountOfEachModifyRecord) {
    struct Case {
        Type type;
        const char* atStart;
        const char* afterAdd;
        const char* afterGameReset;
    };
    const Case cases[] = {
        {Type::MainValue, "10", "15", "15"},
        {Type::CurrentGameValue, "0", "5", "0"},
    };
    for (const Case& c : cases) {
        // Zeroes the per-game amount left by the round before, so that the second case starts at
        // "0".
        coins.Setup();
        Build(c.type);
        EXPECT_EQ(Shown(), c.atStart);
        coins.Add(5);
        EXPECT_EQ(Shown(), c.afterAdd);
        coins.ResetCurrentGameAmount();
        EXPECT_EQ(Shown(), c.afterGameReset);
    }
}

TEST_F(WalletDisplayTest, TheFirstFrameShowsTheWalletIconAndTheNameSaysWhichWallet) {
    WalletDisplay& display = Build(Type::MainValue);
    EXPECT_EQ(display.walletImage->GetSprite().name, "Circle");
    EXPECT_EQ(display.GetDisplayName(), "Wallet Display => Coins");
}

TEST_F(WalletDisplayTest, ALoadedAmountShowsOnlyAtTheNextModifyOrEnabling) {
    WalletDisplay& display = Build(Type::MainValue);
    // Written behind the wallet's back. Setup then loads 80 without raising a modify event, so the
    // label keeps "10" until enabling reads the amount again.
    store.SetInt("CurrentWalletValueMoney", 80);
    coins.Setup();
    EXPECT_EQ(Shown(), "10");
    display.SetEnabled(false);
    display.SetEnabled(true);
    EXPECT_EQ(Shown(), "80");
}

TEST_F(WalletDisplayTest, ADisabledDisplayStopsFollowingAndADestroyedOneIsNeverCalled) {
    WalletDisplay& display = Build(Type::MainValue);
    display.SetEnabled(false);
    coins.Add(5);
    EXPECT_EQ(Shown(), "10");
    EXPECT_FALSE(coins.OnWalletModified.HasSubscribers());

    display.SetEnabled(true);
    EXPECT_EQ(Shown(), "15");
    Engine::Destroy(display.GetGameObject());
    // Destruction takes effect as the frame runs, and the subscription must end with it, or the
    // next Add would call into a dead display.
    RunFrames(1);
    EXPECT_FALSE(coins.OnWalletModified.HasSubscribers());
    coins.Add(5);
    EXPECT_EQ(coins.CurrentAmount(), 20);
}

TEST_F(WalletDisplayTest, AddsAndRemovesPunchTheIconOnGameTimeButAResetDoesNot) {
    Build(Type::MainValue, true);
    // A reset raises a modify event as well, so the display has to look at the operation to leave
    // the icon alone.
    coins.ResetWallet();
    RunFrames(3);
    EXPECT_EQ(Shown(), "10");
    EXPECT_FLOAT_EQ(IconScale(), 1.0f);
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 0u);

    // At a time scale of 0 the punch makes no progress, and the icon stays at 1 for all five
    // frames.
    Engine::Time::SetTimeScale(0.0f);
    coins.Add(5);
    RunFrames(5);
    EXPECT_FLOAT_EQ(IconScale(), 1.0f) << "the punch waits for game time";
    Engine::Time::SetTimeScale(1.0f);
    RunFrames(3);
    EXPECT_NE(IconScale(), 1.0f);
    RunFrames(15);
    EXPECT_FLOAT_EQ(IconScale(), 1.0f);

    coins.TryRemove(1, false);
    RunFrames(3);
    EXPECT_NE(IconScale(), 1.0f);
}

TEST_F(WalletDisplayTest, APunchStopsTheIconsRunningTweenWithoutCompletingItAndStartsFromOne) {
    Build(Type::MainValue, true);
    // The start at 2 and the goal of 3 tell the outcomes apart: completing the old tween would
    // give 3, leaving it running about 2, and the expected stop and restart gives 1 at once.
    icon->SetLocalScale(glm::vec3(2.0f));
    Engine::TweenLocalScale(*icon, glm::vec3(3.0f), 1.0f);
    RunFrames(3);
    coins.Add(5);
    EXPECT_FLOAT_EQ(IconScale(), 1.0f) << "the grow was stopped where it was, not sent to its end";
    RunFrames(3);
    // A punch that began from the old scale of 2 would still be well above this bound.
    EXPECT_LT(IconScale(), 1.2f);
    RunFrames(60);
    EXPECT_FLOAT_EQ(IconScale(), 1.0f);
}

} // namespace
