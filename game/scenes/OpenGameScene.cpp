/*
 * Requests the load asynchronously, so Start returns without waiting for the game scene.
 */
#include "game/scenes/OpenGameScene.h"

#include "game/scenes/GameScene.h"
#include "platform/core/Runtime.h"

namespace Fendra::Scenes {

void OpenGameScene::Start() { Engine::Runtime::Current().Scenes().LoadSceneAsync(GameSceneName); }

} // namespace Fendra::Scenes
