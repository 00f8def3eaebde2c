/*
 * Builds the pause page: a dimmed menu page with a sheet in its middle, a title and three buttons.
 * No callbacks are attached here; what a button does is set by its fields, an action type for
 * resume and restart and the name of a page for settings.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/actions/ActionButton.h"
#include "framework/ui/menu/MenuButton.h"
#include "game/scenes/InterfaceBuilders.h"
#include "game/scenes/ItemEntrances.h"
#include "game/scenes/MenuPages.h"
#include "game/scenes/Screens.h"

namespace Fendra::Scenes {

void BuildPauseScreen(Engine::GameObject& menus) {
    using Vantor::UI::Core::ActionButton;
    auto& menu = MenuPage(menus, "Pause");
    Engine::GameObject& page = menu.GetGameObject();
    Dim(page);

    Engine::GameObject& panel = Element(page, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {760.0f, 860.0f});
    Picture(panel, "Rounded", Palette::Sheet);
    Engine::Text& title =
        Caption(panel, "Title", {0.5f, 1.0f}, {0.0f, -50.0f}, {680.0f, 130.0f}, FontSize::Heading, "PAUSED");

    constexpr glm::vec2 ButtonSize{580.0f, 140.0f};
    // The three buttons are 180 apart (-240, -420, -600) and 140 high, which leaves 40 between
    // neighbours; a taller button needs a larger step.
    auto& resume = TextButton<ActionButton>(panel, "Resume", {0.5f, 1.0f}, {0.0f, -240.0f}, ButtonSize,
                                            "RESUME", Palette::Go);
    resume.type = ActionButton::ActionButtonType::UnPause;
    auto& restart = TextButton<ActionButton>(panel, "Restart", {0.5f, 1.0f}, {0.0f, -420.0f}, ButtonSize,
                                             "RESTART", Palette::Back);
    restart.type = ActionButton::ActionButtonType::RestartGame;
    auto& settings = TextButton<Vantor::UI::MenuSystem::MenuButton>(
        panel, "Settings", {0.5f, 1.0f}, {0.0f, -600.0f}, ButtonSize, "SETTINGS", Palette::Back);
    // This must match the menu name of the page to open, the one BuildSettingsScreen passes to
    // MenuPage.
    settings.toOpen = {"Settings"};
    EnterInTurn({&title.GetGameObject(), &resume.GetGameObject(), &restart.GetGameObject(),
                 &settings.GetGameObject()});
}

} // namespace Fendra::Scenes
