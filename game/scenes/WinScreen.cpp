/*
 * Builds the page for a won level, from the dimmed background to the upgrade shop, and connects
 * the two money displays with a coin burst. BuildCollectedMoney makes the pill for the earnings;
 * BuildCoinBurst then searches it and the purse by child name to find where coins start and land
 * and which texts to write. The burst comes last because it needs both displays to exist.
 */
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/actions/ActionButton.h"
#include "framework/modules/wallet/WalletsManager.h"
#include "framework/ui/animation/AnimateItemIdle.h"
#include "framework/ui/menu/WinMenu.h"
#include "game/scenes/InterfaceBuilders.h"
#include "game/scenes/InterfaceGraphs.h"
#include "game/scenes/ItemEntrances.h"
#include "game/scenes/MenuPages.h"
#include "game/scenes/Screens.h"
#include "game/scenes/SkinCard.h"
#include "game/scenes/UpgradeShop.h"
#include "game/ui/CoinBurst.h"

namespace Fendra::Scenes {
namespace {

// Spread evenly round the circle, eight coins stand 45 degrees apart.
constexpr int BurstCoins = 8;
constexpr glm::vec2 BurstCoinSize{80.0f, 80.0f};

// The coins this level earned, in a gold pill; the coin burst writes the figure.
Engine::GameObject& BuildCollectedMoney(Engine::GameObject& page) {
    Engine::GameObject& pill =
        Element(page, "Collected Money", {0.5f, 1.0f}, {0.0f, -420.0f}, {420.0f, 120.0f});
    Picture(pill, "Rounded", Palette::Gold);
    // BuildCoinBurst finds this child by the name "Coin" and the figure by "Amount"; renaming
    // either breaks that link without an error.
    Engine::GameObject& coin = Element(pill, "Coin", {0.0f, 0.5f}, {20.0f, 0.0f}, {86.0f, 86.0f});
    Picture(coin, "Icon_Coin", Palette::White);
    Engine::GameObject& amount = Element(pill, "Amount", {1.0f, 0.5f}, {-30.0f, 0.0f}, {270.0f, 100.0f});
    // A placeholder until the burst is enabled and writes the real figure.
    Label(amount, FontSize::Heading, {0.5f, 0.5f}).SetText("+0");
    return pill;
}

// Coins that burst out of the collected money and fly to the player's purse, over the whole page.
void BuildCoinBurst(Engine::GameObject& page, Engine::GameObject& collected, Engine::GameObject& money) {
    Engine::GameObject* purse = money.FindDescendant("Coin");
    Engine::GameObject* collectedCoin = collected.FindDescendant("Coin");
    // Without both end points there is nothing to fly between, so the page goes without the
    // effect.
    if (!purse || !collectedCoin) return;
    Engine::GameObject& layer = Stretched(page, "Coin Burst");
    auto& burst = layer.AddComponent<UI::CoinBurst>();
    burst.origin = &collectedCoin->UseTransform<Engine::RectTransform>();
    burst.target = &purse->UseTransform<Engine::RectTransform>();
    // With no manager the wallet stays null; the burst then counts zero earned and leaves the
    // purse text alone.
    if (auto* wallets = Vantor::Modules::WalletSystem::WalletsManager::Instance())
        burst.wallet = wallets->Money();
    if (Engine::GameObject* amount = collected.FindDescendant("Amount"))
        burst.earnedText = amount->GetComponent<Engine::Text>();
    if (Engine::GameObject* amount = money.FindDescendant("Amount"))
        burst.purseText = amount->GetComponent<Engine::Text>();
    for (int i = 0; i < BurstCoins; ++i) {
        // Anchored at the layer's bottom-left corner because CoinBurst computes its positions from
        // there.
        Engine::GameObject& coin = Element(layer, "Coin", {0.0f, 0.0f}, {0.0f, 0.0f}, BurstCoinSize);
        auto& rect = coin.UseTransform<Engine::RectTransform>();
        // Those positions are centres, so the pivot has to be the coin's middle; otherwise the
        // coin would sit off its mark.
        rect.SetPivot({0.5f, 0.5f});
        Picture(coin, "Icon_Coin", Palette::White);
        coin.AddComponent<Vantor::UI::Animation::AnimateItemIdle>().duration = 0.2f;
        // Hidden until the burst places it, so no coin shows in the corner while the page opens.
        coin.SetActive(false);
        burst.coins.push_back(&rect);
    }
    AttachNamedGraph(layer, GraphedThing::Object, "Coin Burst");
}

} // namespace

void BuildWinScreen(Engine::GameObject& menus) {
    using Vantor::UI::Core::ActionButton;
    Engine::GameObject& page = MenuPage<Vantor::UI::MenuSystem::WinMenu>(menus, "Win").GetGameObject();
    // Lightly, so that the knocked-out enemy stays in view below the card.
    Dim(page, Palette::Veil);
    Engine::GameObject& money = BuildMoney(page);

    Caption(page, "Win Label", {0.5f, 1.0f}, {0.0f, -250.0f}, {1000.0f, 150.0f}, FontSize::Heading,
            "LEVEL COMPLETE!")
        .SetColor(Palette::Gold);
    Engine::GameObject& collected = BuildCollectedMoney(page);
    // The pill above ends at 420 + 120 = 540 below the top, so the card starts 50 under it and
    // ends at 930.
    Engine::GameObject& card = BuildSkinCard(page, {0.5f, 1.0f}, {0.0f, -590.0f});
    auto& next = TextButton<ActionButton>(page, "Next Level", {0.5f, 0.0f}, {0.0f, 420.0f}, {620.0f, 150.0f},
                                          "NEXT LEVEL", Palette::Go);
    next.type = ActionButton::ActionButtonType::RestartGame;
    // The page pops its label and the collected money itself.
    EnterInTurn({&money, &card, &next.GetGameObject()});
    BuildUpgradeShop(page);
    // Added after the other items, so its layer lies over them and its purse text is written after
    // the purse's own display.
    BuildCoinBurst(page, collected, money);
}

} // namespace Fendra::Scenes
