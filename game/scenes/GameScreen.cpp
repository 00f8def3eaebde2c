#include "engine/ui/Text.h"
#include "framework/actions/ActionButton.h"
#include "framework/modules/score/ScoreDisplay.h"
#include "framework/modules/score/ScoreManager.h"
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

    Engine::Text& score = Label(Element(page, "Score", {0.5f, 1.0f}, {0.0f, -230.0f}, {400.0f, 80.0f}),
                                FontSize::Body, {0.5f, 0.5f});
    score.SetColor(Palette::White);
    auto& display = score.GetGameObject().AddComponent<Vantor::Modules::ScoreSystem::ScoreDisplay>();
    if (auto* scores = Vantor::Modules::ScoreSystem::ScoreManager::Instance())
        display.scoreData = scores->MainScore();
    return page;
}

} // namespace Fendra::Scenes
