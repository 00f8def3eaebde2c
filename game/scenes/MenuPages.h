#pragma once
// What the game's pages share: the page itself (a menu covering the screen, faded through its own
// group, or animated by the graph the interface's graph table names for it), the dimmed backdrop of the pages
// that stop the fight, and the coin counter.

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/menu/Menu.h"
#include "game/scenes/InterfaceBuilders.h"

#include <string>

namespace Fendra::Scenes {

// Plays the graph the graph table names for the menu ("Enter" and "Exit") for its entrance and exit.
void AnimateAsTheTableSays(Vantor::UI::MenuSystem::Menu& menu);

// A page named `menuName` (the name the game state and the buttons use) under the menu registry's
// object. Fades take a quarter second; a page the graph table (InterfaceGraphs) gives a graph plays it
// instead.
template <class T = Vantor::UI::MenuSystem::Menu>
T& MenuPage(Engine::GameObject& menus, const std::string& menuName) {
    Engine::GameObject& object = Stretched(menus, menuName);
    T& menu = object.AddComponent<T>();
    menu.menuName = menuName;
    menu.animationDuration = 0.25f;
    menu.canvasGroup = &object.AddComponent<Engine::CanvasGroup>();
    AnimateAsTheTableSays(menu);
    return menu;
}

// A dimmed backdrop over the whole screen that keeps taps from the fight behind the page.
void Dim(Engine::GameObject& page, const glm::vec4& color = Palette::Dim);

// The picture on a square button.
void IconButtonFace(Engine::GameObject& button, const char* icon);

// The coins the player owns, at the top left.
Engine::GameObject& BuildMoney(Engine::GameObject& page);

} // namespace Fendra::Scenes
