#pragma once
// The start-up splash of the first scene: the title over a plain backdrop and a progress bar while the
// game scene loads, above every other canvas until it has faded away over the game.

#include "engine/EngineFwd.h"

namespace Fendra::Scenes {

// Above everything, the scene transition included.
inline constexpr int SplashSortingOrder = 1100;

void BuildSplash(Engine::Scene& scene);

} // namespace Fendra::Scenes
