/*
 * Supplies the parts that menu pages share: the graph hookup, the dimming layer, icon faces and
 * the money display. They are built from the general interface helpers and add their objects as
 * children of the page or button passed in.
 */
#include "game/scenes/MenuPages.h"

#include "engine/ui/Image.h"
#include "framework/modules/wallet/WalletDisplay.h"
#include "framework/modules/wallet/WalletsManager.h"
#include "game/scenes/InterfaceBuilders.h"
#include "game/scenes/InterfaceGraphs.h"

namespace Fendra::Scenes {

// Looks the page up by its menu name, so that must be set beforehand. The player is null when the
// table names no graph.
void AnimateAsTheTableSays(Vantor::UI::MenuSystem::Menu& menu) {
    menu.animationPlayer = AttachNamedGraph(menu.GetGameObject(), GraphedThing::Page, menu.menuName);
}

void Dim(Engine::GameObject& page, const glm::vec4& color) {
    // Unlike other pictures this one takes rays, so taps beside the page's controls don't reach
    // what lies beneath.
    Picture(Stretched(page, "Dim"), "", color).SetRaycastTarget(true);
}

void IconButtonFace(Engine::GameObject& button, const char* icon) {
    Picture(Element(button, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {96.0f, 96.0f}), icon, Palette::White);
}

Engine::GameObject& BuildMoney(Engine::GameObject& page) {
    Engine::GameObject& pill = Element(page, "Money", {0.0f, 1.0f}, {40.0f, -60.0f}, {300.0f, 100.0f});
    Picture(pill, "Rounded", Palette::Panel);
    Engine::GameObject& icon = Element(pill, "Coin", {0.0f, 0.5f}, {14.0f, 0.0f}, {72.0f, 72.0f});
    Picture(icon, "Icon_Coin", Palette::White);

    Engine::GameObject& amount = Element(pill, "Amount", {1.0f, 0.5f}, {-24.0f, 0.0f}, {190.0f, 80.0f});
    InDisplayFace(Label(amount, FontSize::Body, {1.0f, 0.5f}));
    auto& display = amount.AddComponent<Vantor::Modules::WalletSystem::WalletDisplay>();
    // The wallet is assigned only if the wallet service already exists when the page is built.
    if (auto* wallets = Vantor::Modules::WalletSystem::WalletsManager::Instance())
        display.wallet = wallets->Money();
    display.animateWhenUpdated = true;
    display.iconToAnimate = &icon.GetTransform();
    return pill;
}

} // namespace Fendra::Scenes
