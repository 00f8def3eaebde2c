#pragma once
// The scenes the game is built with, in build order: index 0 is the one the game opens with. Adding them
// also lets the game's animation players read graph files.

#include "engine/EngineFwd.h"

namespace Fendra::Scenes {

void AddGameScenes(Engine::SceneManager& scenes);

} // namespace Fendra::Scenes
