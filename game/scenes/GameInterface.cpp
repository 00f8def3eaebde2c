/*
 * Builds the interface tree of the fight scene under one canvas root and returns that root. The
 * widget registry gets a child of its own, the menu registry sits on a stretched child that also
 * parents the pages, and the fight controls and the debug panel hang from the root. The two
 * components that tie these together go on last, when what they work with is in place.
 */
#include "game/scenes/GameInterface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/gameloop/GameStateUI.h"
#include "framework/ui/core/UIManager.h"
#include "framework/ui/core/WidgetManager.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/scenes/DebugPanel.h"
#include "game/scenes/FightControls.h"
#include "game/scenes/InterfaceBuilders.h"
#include "game/scenes/Screens.h"
#include "game/ui/FitCanvasToScreen.h"

namespace Fendra::Scenes {

Engine::GameObject& BuildGameInterface(Engine::Scene& scene) {
    Engine::GameObject& root = scene.CreateGameObject("Interface");
    root.UseTransform<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<UI::FitCanvasToScreen>();
    root.CreateChild("Widgets").AddComponent<Vantor::UI::Core::WidgetManager>();

    Engine::GameObject& menus = Stretched(root, "Menus");
    auto& registry = menus.AddComponent<Vantor::UI::MenuSystem::MenuManager>();
    // Kept in a variable because the fight controls below are built against this page as well as
    // the root.
    Engine::GameObject& game = BuildGameScreen(menus);
    registry.startMenu = &BuildStartScreen(menus);
    BuildPauseScreen(menus);
    BuildWinScreen(menus);
    BuildLoseScreen(menus);
    BuildSettingsScreen(menus);
    BuildFightControls(root, game);
    BuildDebugPanel(root);

    // The root sets the registries up when it wakes; the state-driven interface, after it, finds them.
    root.AddComponent<Vantor::UI::Core::UIManager>();
    root.AddComponent<Vantor::Modules::GameLoop::GameStateUI>();
    return root;
}

} // namespace Fendra::Scenes
