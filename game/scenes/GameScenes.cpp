#include "game/scenes/GameScenes.h"

#include "animgraph/core/AnimationPlayer.h"
#include "animgraph/files/GraphFile.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/GameScene.h"

namespace Fendra::Scenes {

void AddGameScenes(Engine::SceneManager& scenes) {
    // The pages' animations are graph files, read when a page first needs its graph.
    Kinetra::Core::AnimationPlayer::SetGraphAssetReader(&Kinetra::Files::LoadGraphAsset);
    scenes.AddScene(BootSceneName, BuildBootScene);
    scenes.AddScene(GameSceneName, BuildGameScene);
}

} // namespace Fendra::Scenes
