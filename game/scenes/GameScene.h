#pragma once
// The scene of one fight: the game manager, the arena, the fight manager with the player and its
// opponent, and the interface with the value displays, the shop and the dodge buttons.
// Every reload of the level loads it again, with a new game manager in pre-game.

#include "engine/core/Scene.h"

namespace Fendra::Scenes {

inline constexpr const char* GameSceneName = "Game";

void BuildGameScene(Engine::Scene& scene);

} // namespace Fendra::Scenes
