#include "game/scenes/GameScenes.h"

#include "animgraph/core/AnimationPlayer.h"
#include "animgraph/files/GraphCheck.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/GraphCallbacks.h"

namespace Fendra::Scenes {

void AddGameScenes(Engine::SceneManager& scenes) {
    // The pages' animations are graph files, read when a page first needs its graph, their callbacks
    // checked against the names the game answers.
    Kinetra::Core::AnimationPlayer::SetGraphAssetReader(&Kinetra::Files::LoadCheckedGraphAsset);
    AnswerGraphCallbacks();
    scenes.AddScene(BootSceneName, BuildBootScene);
    scenes.AddScene(GameSceneName, BuildGameScene);
}

} // namespace Fendra::Scenes
