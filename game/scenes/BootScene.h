#pragma once
// The scene the game opens with: the framework manager and its services beneath it, and the splash
// that loads the game scene.

#include "engine/core/Scene.h"

namespace Fendra::Scenes {

inline constexpr const char* BootSceneName = "Boot";

void BuildBootScene(Engine::Scene& scene);

} // namespace Fendra::Scenes
