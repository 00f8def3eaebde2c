#include "framework/actions/ActionButton.h"
#include "game/scenes/InterfaceBuilders.h"
#include "game/scenes/MenuPages.h"
#include "game/scenes/Screens.h"

namespace Fendra::Scenes {

Engine::GameObject& BuildGameScreen(Engine::GameObject& menus) {
    using Vantor::UI::Core::ActionButton;
    Engine::GameObject& page = MenuPage(menus, "Game").GetGameObject();

    // The fight's own display (health bars along the top, the stamina gauge) goes here.
    Stretched(page, "Fight HUD");
    auto& pause = TextButton<ActionButton>(page, "Pause Button", {1.0f, 1.0f}, {-40.0f, -45.0f},
                                           {130.0f, 130.0f}, "", Palette::Back);
    pause.type = ActionButton::ActionButtonType::Pause;
    IconButtonFace(pause.GetGameObject(), "Icon_Pause");
    return page;
}

} // namespace Fendra::Scenes
