/*
 * Assembles the fight in order of need: the arena yields the effects, and both fighters take them
 * along with the fight manager.
 */
#include "game/scenes/GameScene.h"

#include "framework/gameloop/GameManager.h"
#include "game/fighting/FightingManager.h"
#include "game/scenes/ArenaSet.h"
#include "game/scenes/GameInterface.h"
#include "game/scenes/PlayerFighter.h"
#include "game/scenes/TargetDummy.h"
#include "platform/core/GameObject.h"

namespace Fendra::Scenes {

void BuildGameScene(Engine::Scene& scene) {
    scene.CreateGameObject("Game Manager").AddComponent<Vantor::Modules::GameLoop::GameManager>();
    // A local that ends with this function: whatever a fighter needs later must be copied from it.
    const ArenaEffects effects = BuildArenaSet(scene);
    auto& fight = scene.CreateGameObject("Fight").AddComponent<FightingSystem::FightingManager>();
    BuildPlayer(scene, fight, effects);
    BuildTargetDummy(scene, fight, effects);
    BuildGameInterface(scene);
}

} // namespace Fendra::Scenes
