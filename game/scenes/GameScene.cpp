#include "game/scenes/GameScene.h"

#include "framework/gameloop/GameManager.h"
#include "game/scenes/ArenaSet.h"
#include "game/scenes/GameInterface.h"
#include "game/scenes/PlayerHands.h"
#include "platform/core/GameObject.h"

namespace Fendra::Scenes {

void BuildGameScene(Engine::Scene& scene) {
    scene.CreateGameObject("Game Manager").AddComponent<Vantor::Modules::GameLoop::GameManager>();
    BuildArenaSet(scene);
    BuildPlayerHands(scene);
    BuildGameInterface(scene);
}

} // namespace Fendra::Scenes
