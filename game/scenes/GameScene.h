#pragma once
// The scene of one fight: the game manager, the arena and the interface with the value displays.
// Every reload of the level loads it again, with a new game manager in pre-game.

#include "platform/core/Scene.h"

namespace Fendra::Scenes {

inline constexpr const char* GameSceneName = "Game";

void BuildGameScene(Engine::Scene& scene);

} // namespace Fendra::Scenes
