#include "game/scenes/GameScenes.h"

#include "game/scenes/BootScene.h"
#include "platform/core/SceneManager.h"

namespace Fendra::Scenes {

void AddGameScenes(Engine::SceneManager& scenes) { scenes.AddScene(BootSceneName, BuildBootScene); }

} // namespace Fendra::Scenes
