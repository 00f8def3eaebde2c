#pragma once
// The game scene's interface root: the canvas with the widget registry, the menu registry with the
// game's pages (see Screens.h), the debug panel when it is asked for, and the state-driven interface
// that opens and closes the pages as the game goes.

#include "engine/EngineFwd.h"

namespace Fendra::Scenes {

// Returns the interface's root.
Engine::GameObject& BuildGameInterface(Engine::Scene& scene);

} // namespace Fendra::Scenes
