#pragma once
// The game's pages, each a menu under the menu registry's object `menus`, laid out at the interface's
// reference resolution (1080×1920, a phone held upright) by anchors to the screen's edges, each animated
// as assets/interface/InterfaceGraphs.json says:
//   "Start"    the title, the level, "tap to fight", the coins, the shop and the settings button; its
//              labels let taps through, so a tap anywhere else starts the fight
//   "Game"     the pause button and the place of the fight's display (the top strip); the dodge
//              buttons go in the bottom corners
//   "Pause"    resume, restart and settings
//   "Win"      "Win Label", "Collected Money", the skin card, the next level and the shop
//   "Lose"     retry and the shop
//   "Settings" music, effects and vibration switches, the privacy policy and close

#include "engine/EngineFwd.h"
#include "framework/VantorFwd.h"

namespace Fendra::Scenes {

Vantor::UI::MenuSystem::Menu& BuildStartScreen(Engine::GameObject& menus);
// The game page, which the fight's controls go on.
Engine::GameObject& BuildGameScreen(Engine::GameObject& menus);
void BuildPauseScreen(Engine::GameObject& menus);
void BuildWinScreen(Engine::GameObject& menus);
void BuildLoseScreen(Engine::GameObject& menus);
void BuildSettingsScreen(Engine::GameObject& menus);

} // namespace Fendra::Scenes
