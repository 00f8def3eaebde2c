/*
 * Builds the page shown after a lost fight: a dimmed backdrop, the money display, a panel with
 * title, hint and retry button, and the upgrade shop. The page's graph finds the panel and title
 * by their object names, so renaming either here means changing the graph too.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/actions/ActionButton.h"
#include "game/scenes/InterfaceBuilders.h"
#include "game/scenes/ItemEntrances.h"
#include "game/scenes/MenuPages.h"
#include "game/scenes/Screens.h"
#include "game/scenes/UpgradeShop.h"

namespace Fendra::Scenes {

void BuildLoseScreen(Engine::GameObject& menus) {
    using Vantor::UI::Core::ActionButton;
    auto& menu = MenuPage(menus, "Lose");
    // The graph pops "Panel" and punches "Panel/Title".
    Engine::GameObject& page = menu.GetGameObject();
    Dim(page);
    Engine::GameObject& money = BuildMoney(page);

    Engine::GameObject& panel = Element(page, "Panel", {0.5f, 0.5f}, {0.0f, 200.0f}, {760.0f, 560.0f});
    // The opaque sheet colour keeps whatever lies behind the panel from showing through the text.
    Picture(panel, "Rounded", Palette::Sheet);
    Caption(panel, "Title", {0.5f, 1.0f}, {0.0f, -70.0f}, {680.0f, 140.0f}, FontSize::Heading, "YOU LOST");
    Engine::Text& hint = Caption(panel, "Hint", {0.5f, 1.0f}, {0.0f, -210.0f}, {680.0f, 70.0f},
                                 FontSize::Small, "upgrades make you stronger");
    auto& retry = TextButton<ActionButton>(panel, "Retry", {0.5f, 0.0f}, {0.0f, 60.0f}, {580.0f, 150.0f},
                                           "RETRY", Palette::Go);
    retry.type = ActionButton::ActionButtonType::RestartGame;
    // The graph pops the panel and punches its title itself.
    EnterInTurn({&money, &hint.GetGameObject(), &retry.GetGameObject()});
    BuildUpgradeShop(page);
}

} // namespace Fendra::Scenes
