#pragma once
// The game scene's interface root: the canvas with the widget registry, the menu registry with the
// game's pages (see Screens.h), the debug panel when it is asked for, and the state-driven interface
// that opens and closes the pages as the game goes.

#include "engine/EngineFwd.h"
#include "game/FendraFwd.h"

namespace Fendra::Scenes {

// The player's input, which the interface's root carries.
Player::PlayerInputs& BuildGameInterface(Engine::Scene& scene);

} // namespace Fendra::Scenes
