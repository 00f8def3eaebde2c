#pragma once
// The testers' panel: a column of buttons at the left edge for the test actions (coins, diamonds,
// score, a question, a notification, win, lose). It is built only when the game runs with
// --debug-panel; a player never sees it.

#include "engine/EngineFwd.h"

namespace Fendra::Scenes {

// Set once at start-up, before the game scene is built.
void ShowDebugPanel(bool shown);
bool DebugPanelShown();

// Adds the panel to `canvas` when it is shown, above the pages built before it.
void BuildDebugPanel(Engine::GameObject& canvas);

} // namespace Fendra::Scenes
