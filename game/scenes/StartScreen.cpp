/*
 * Lays out the page shown before a fight: the money, a settings button, a banner with the title
 * and level, the call to action and the upgrade shop. Positions at the bottom build on each other,
 * with the banner placed 40 above the call to action. The first four items share one entrance
 * sequence, while the shop runs its own.
 */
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
namespace {

// Above the call to action, clear of the enemy's face.
constexpr float BannerBottom = CallToActionBottom + CallToActionSize.y + 40.0f;

} // namespace

// Returns the menu so that the caller can refer to the page after it is built.
Vantor::UI::MenuSystem::Menu& BuildStartScreen(Engine::GameObject& menus) {
    using Vantor::UI::MenuSystem::MenuButton;
    auto& menu = MenuPage(menus, "Start");
    Engine::GameObject& page = menu.GetGameObject();

    Engine::GameObject& money = BuildMoney(page);
    auto& settings = TextButton<MenuButton>(page, "Settings Button", {1.0f, 1.0f}, {-40.0f, -45.0f},
                                            {130.0f, 130.0f}, "", Palette::Back);
    // The page to open is given by name, so this must match the name the settings page is built
    // with.
    settings.toOpen = {"Settings"};
    IconButtonFace(settings.GetGameObject(), "Icon_Settings");

    // Below the enemy's face, over its body: the face is the first thing the player sees of the fight.
    Engine::GameObject& banner =
        Element(page, "Banner", {0.5f, 0.0f}, {0.0f, BannerBottom}, {760.0f, 300.0f});
    Picture(banner, "Rounded", Palette::Shade);
    Caption(banner, "Title", {0.5f, 1.0f}, {0.0f, -20.0f}, {700.0f, 170.0f}, FontSize::Title, "FENDRA")
        .SetColor(Palette::Gold);
    // Created without text, because the display component added below supplies it.
    Engine::Text& level = Label(Element(banner, "Level", {0.5f, 0.0f}, {0.0f, 20.0f}, {700.0f, 100.0f}),
                                FontSize::Heading, {0.5f, 0.5f});
    level.SetColor(Palette::White);
    auto& display = level.GetGameObject().AddComponent<Vantor::Modules::LevelsSystem::CurrentLevelDisplay>();
    display.type =
        Vantor::Modules::LevelsSystem::CurrentLevelDisplay::CurrentLevelType::CurrentContinuesLevel;
    // The trailing space separates the word from the number, as in "Level 7".
    display.prefix = "Level ";

    // Only a picture and a caption, with no button component. The name is a shared constant, so
    // code that looks this object up should use the same one.
    Engine::GameObject& hint =
        Element(page, CallToActionName, {0.5f, 0.0f}, {0.0f, CallToActionBottom}, CallToActionSize);
    Picture(hint, "Rounded", Palette::Shade);
    // Centred and smaller by 40 by 20, which leaves a margin of 20 at each side and 10 above and
    // below.
    Caption(hint, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, CallToActionSize - glm::vec2(40.0f, 20.0f),
            FontSize::Button, "Tap to fight")
        .SetColor(Palette::White);
    // The order of this list is the order in which the items enter.
    EnterInTurn({&money, &settings.GetGameObject(), &banner, &hint});
    BuildUpgradeShop(page);
    return menu;
}

} // namespace Fendra::Scenes
