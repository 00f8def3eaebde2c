#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/modules/levels/CurrentLevelDisplay.h"
#include "framework/ui/menu/MenuButton.h"
#include "game/scenes/InterfaceBuilders.h"
#include "game/scenes/ItemEntrances.h"
#include "game/scenes/MenuPages.h"
#include "game/scenes/Screens.h"
#include "game/scenes/UpgradeShop.h"

namespace Fendra::Scenes {

Vantor::UI::MenuSystem::Menu& BuildStartScreen(Engine::GameObject& menus) {
    using Vantor::UI::MenuSystem::MenuButton;
    auto& menu = MenuPage(menus, "Start");
    Engine::GameObject& page = menu.GetGameObject();

    Engine::GameObject& money = BuildMoney(page);
    auto& settings = TextButton<MenuButton>(page, "Settings Button", {1.0f, 1.0f}, {-40.0f, -45.0f},
                                            {130.0f, 130.0f}, "", Palette::Back);
    settings.toOpen = {"Settings"};
    IconButtonFace(settings.GetGameObject(), "Icon_Settings");

    Engine::GameObject& banner = Element(page, "Banner", {0.5f, 1.0f}, {0.0f, -230.0f}, {820.0f, 380.0f});
    Picture(banner, "Rounded", Palette::Shade);
    Caption(banner, "Title", {0.5f, 1.0f}, {0.0f, -40.0f}, {760.0f, 190.0f}, FontSize::Title, "FENDRA")
        .SetColor(Palette::Gold);
    Engine::Text& level = Label(Element(banner, "Level", {0.5f, 0.0f}, {0.0f, 40.0f}, {700.0f, 110.0f}),
                                FontSize::Heading, {0.5f, 0.5f});
    level.SetColor(Palette::White);
    auto& display = level.GetGameObject().AddComponent<Vantor::Modules::LevelsSystem::CurrentLevelDisplay>();
    display.type =
        Vantor::Modules::LevelsSystem::CurrentLevelDisplay::CurrentLevelType::CurrentContinuesLevel;
    display.prefix = "Level ";

    Engine::GameObject& hint = Element(page, "Tap To Fight", {0.5f, 0.0f}, {0.0f, 420.0f}, {700.0f, 140.0f});
    Picture(hint, "Rounded", Palette::Shade);
    Caption(hint, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {660.0f, 120.0f}, FontSize::Heading, "tap to fight")
        .SetColor(Palette::White);
    EnterInTurn({&money, &settings.GetGameObject(), &banner, &hint});
    BuildUpgradeShop(page);
    return menu;
}

} // namespace Fendra::Scenes
