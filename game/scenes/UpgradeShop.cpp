/*
 * Turns a fixed table of upgrades into a row of buy buttons. BuildUpgradeShop loads each upgrade
 * asset by name, has BuildButton create its card and wire an UpgradeValueUI to it, and finally
 * gives the finished cards to a shared entrance sequence. The cards only hold references to the
 * loaded upgrades, so shops on different pages do not keep state of their own here.
 */
#include "game/scenes/UpgradeShop.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UpgradeValue.h"
#include "game/scenes/InterfaceBuilders.h"
#include "game/scenes/ItemEntrances.h"
#include "game/scenes/Screens.h"
#include "game/ui/UpgradeValueUI.h"

#include <string>
#include <vector>

namespace Fendra::Scenes {
namespace {

// Filled by position in the table below, so the order of the fields matters.
struct ShopItem {
    // The name the upgrade is loaded by, also quoted in the error when it is not found.
    const char* asset;
    // Serves as both the visible heading and the name of the button's object.
    const char* title;
    const char* icon;
    // What a level adds to, after its amount on the card ("+20 health").
    const char* gain;
};

// Listed from left to right. The row's width and its first position assume four entries, so adding
// or removing one means changing both.
constexpr ShopItem Items[] = {
    {"Health", "HEALTH", "Icon_Health", "health"},
    {"Power", "POWER", "Icon_Power", "power"},
    {"Stamina", "STAMINA", "Icon_Stamina", "stamina"},
    {"Reward", "REWARD", "Icon_Reward", "per hit"},
};

// A card the wallet cannot pay: its face and picture dimmed, the price in red on a dark pill.
constexpr UI::UpgradeValueUI::Look Affordable{Palette::Panel, Palette::White, Palette::Gold, Palette::Ink};
// Colours in the order face, picture, pill, price.
constexpr UI::UpgradeValueUI::Look Unaffordable{
    {0.72f, 0.71f, 0.78f, 0.85f}, {1.0f, 1.0f, 1.0f, 0.4f}, Palette::Shade, {1.0f, 0.52f, 0.48f, 1.0f}};

constexpr glm::vec2 ButtonSize{235.0f, 330.0f};
// From centre to centre: 252 - 235 leaves a gap of 17 between neighbouring buttons.
constexpr float ButtonSpacing = 252.0f;
constexpr float ShopBottom = 40.0f;
// After the few items a page has above the shop.
constexpr float EntranceDelay = 0.3f;

// Creates one card centred at x in the row. The upgrade is kept by pointer, so it has to outlive
// the card.
Engine::GameObject& BuildButton(Engine::GameObject& row, const ShopItem& item, float x,
                                Core::UpgradeValue& upgrade) {
    Engine::GameObject& object = Element(row, item.title, {0.5f, 0.0f}, {x, 0.0f}, ButtonSize);
    auto& shop = object.AddComponent<UI::UpgradeValueUI>();
    shop.upgradeValue = &upgrade;
    shop.upgradeButton = &object.AddComponent<Engine::Button>();
    Engine::Image& face = Picture(object, "Rounded", Palette::Panel);
    // Pictures let taps through by default; without this the button would have no surface to be
    // tapped on.
    face.SetRaycastTarget(true);
    shop.upgradeButton->SetTargetGraphic(&face);
    shop.face = &face;
    shop.affordable = Affordable;
    shop.unaffordable = Unaffordable;

    shop.icon = &Picture(Element(object, "Icon", {0.5f, 1.0f}, {0.0f, -14.0f}, {90.0f, 90.0f}), item.icon,
                         Palette::White);
    // The texts stack downwards from the top edge: title from 108 to 150, level from 150 to 184,
    // gain from 186 to 224. The pill starts at 330 - 14 - 70 = 246, so 22 stay free above it.
    Label(Element(object, "Title", {0.5f, 1.0f}, {0.0f, -108.0f}, {220.0f, 42.0f}), 38.0f, {0.5f, 0.5f})
        .SetText(item.title);
    shop.levelText =
        &Label(Element(object, "Level", {0.5f, 1.0f}, {0.0f, -150.0f}, {220.0f, 34.0f}), 28.0f, {0.5f, 0.5f});
    shop.gainText =
        &Label(Element(object, "Gain", {0.5f, 1.0f}, {0.0f, -186.0f}, {220.0f, 38.0f}), 30.0f, {0.5f, 0.5f});
    shop.gainName = item.gain;

    Engine::GameObject& pill = Element(object, "Price", {0.5f, 0.0f}, {0.0f, 14.0f}, {200.0f, 70.0f});
    shop.pill = &Picture(pill, "Rounded", Palette::Gold);
    Picture(Element(pill, "Coin", {0.0f, 0.5f}, {12.0f, 0.0f}, {52.0f, 52.0f}), "Icon_Coin", Palette::White);
    // In the pill of 200 the coin covers 12 to 64 and this box 68 to 188, so a wider box would run
    // into the coin.
    shop.costText =
        &Label(Element(pill, "Cost", {1.0f, 0.5f}, {-12.0f, 0.0f}, {120.0f, 60.0f}), 44.0f, {0.5f, 0.5f});
    return object;
}

} // namespace

void BuildUpgradeShop(Engine::GameObject& parent) {
    Engine::GameObject& row =
        Element(parent, "Shop", {0.5f, 0.0f}, {0.0f, ShopBottom}, {ButtonSpacing * 4.0f, ButtonSize.y});
    // Beside the column of the page's own items.
    InLandscape(row, {{1.0f, 0.0f}, {-LandscapeMargin, ShopBottom}, {ButtonSpacing * 4.0f, ButtonSize.y}});
    // Centres four buttons on the row's middle: -378, -126, 126 and 378. The outer edges reach 378
    // + 117.5 = 495.5, inside the row's half width of 504.
    float x = -1.5f * ButtonSpacing;
    std::vector<Engine::GameObject*> buttons;
    for (const ShopItem& item : Items) {
        Core::UpgradeValue* upgrade = Engine::Resources::Load<Core::UpgradeValue>(item.asset);
        if (!upgrade) {
            Engine::Debug::LogError(std::string("No upgrade '") + item.asset +
                                    "' was found; the shop does not sell it");
        } else {
            buttons.push_back(&BuildButton(row, item, x, *upgrade));
        }
        // Advances for a missing upgrade too, so the others keep their places and a gap shows
        // where it would stand.
        x += ButtonSpacing;
    }
    EnterInTurn(buttons, EntranceDelay);
}

} // namespace Fendra::Scenes
