#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/GameScene.h"

namespace Fendra::Scenes {

void AddGameScenes(Engine::SceneManager& scenes) {
    scenes.AddScene(BootSceneName, BuildBootScene);
    scenes.AddScene(GameSceneName, BuildGameScene);
}

} // namespace Fendra::Scenes
