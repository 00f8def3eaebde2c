#pragma once
// The game's pages, each a menu under the menu registry's object `menus`, laid out at the interface's
// reference resolution (1080×1920, a phone held upright) by anchors to the screen's edges, each animated
// as assets/interface/InterfaceGraphs.json says. On a screen wider than tall the canvas turns with it
// (1920×1080), the health bars move up into the top bar, and a page's own items stand in a column at the
// bottom left, beside the shop at the bottom right, so that the enemy's face stays in view between them:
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
#include "game/ui/OrientedPlacement.h"

#include <glm/vec2.hpp>

namespace Fendra::Scenes {

// The start page's one call to action, pinned to the bottom centre; the first-time hint that takes
// its place on a first start stands on the same spot.
inline constexpr float CallToActionBottom = 400.0f;
inline constexpr glm::vec2 CallToActionSize{700.0f, 130.0f};
// On a screen wider than tall: the width of the column of a page's own items, and the margin that keeps it
// and the shop off the screen's edges.
inline constexpr float LandscapeColumnWidth = 840.0f;
inline constexpr float LandscapeMargin = 30.0f;

// An item of that column, centred in it, `bottom` above the screen's bottom edge; it pops in from its
// bottom middle.
constexpr UI::Placement InLandscapeColumn(float bottom, glm::vec2 size) {
    return {
        {0.0f, 0.0f}, {LandscapeMargin + 0.5f * LandscapeColumnWidth, bottom}, size, glm::vec2(0.5f, 0.0f)};
}

// The call to action's place there.
inline constexpr float CallToActionBottomInLandscape = 40.0f;
inline constexpr UI::Placement CallToActionInLandscape =
    InLandscapeColumn(CallToActionBottomInLandscape, CallToActionSize);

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
