#pragma once
// The game's pages, each a menu under the menu registry's object `menus`, laid out at the interface's
// reference resolution (1080×1920, a phone held upright) by anchors to the screen's edges, each animated
// as assets/interface/InterfaceGraphs.json says:
//   "Start"    the coins and the settings button along the top, the enemy's face clear below them,
//              then the title and the level, "Tap to fight" and the shop; its labels let taps
//              through, so a tap anywhere else starts the fight
//   "Game"     the pause button and the place of the fight's display (the top strip); the dodge
//              buttons go in the bottom corners
//   "Pause"    resume, restart and settings
//   "Win"      "Win Label", "Collected Money", the skin card, the next level and the shop
//   "Lose"     retry and the shop
//   "Settings" music, effects and vibration switches, the privacy policy and close

#include "engine/EngineFwd.h"
#include "framework/VantorFwd.h"

#include <glm/vec2.hpp>

namespace Fendra::Scenes {

// The start page's one call to action, pinned to the bottom centre; the first-time hint that takes
// its place on a first start stands on the same spot.
inline constexpr float CallToActionBottom = 400.0f;
inline constexpr glm::vec2 CallToActionSize{700.0f, 130.0f};
// Its name on the start page.
inline constexpr const char* CallToActionName = "Tap To Fight";

Vantor::UI::MenuSystem::Menu& BuildStartScreen(Engine::GameObject& menus);
// The game page, which the fight's controls go on.
Engine::GameObject& BuildGameScreen(Engine::GameObject& menus);
void BuildPauseScreen(Engine::GameObject& menus);
void BuildWinScreen(Engine::GameObject& menus);
void BuildLoseScreen(Engine::GameObject& menus);
void BuildSettingsScreen(Engine::GameObject& menus);

} // namespace Fendra::Scenes
