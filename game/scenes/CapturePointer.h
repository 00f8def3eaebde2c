#pragma once
// The overlay for screen recordings of play: a pointer that follows the finger or mouse while it is
// held and a burst at each press, on a canvas of screen pixels drawn above every other one.

#include "engine/EngineFwd.h"

namespace Fendra::Scenes {

// Builds the overlay as a new root of `scene`; in the persistent scene it stays through every load.
Engine::GameObject& BuildCapturePointer(Engine::Scene& scene);

} // namespace Fendra::Scenes
