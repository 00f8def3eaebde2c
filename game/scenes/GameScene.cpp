/*
 * Puts one fight together in order of need, each builder taking references to what earlier ones
 * made. The arena yields the effects, the effects and the fight manager go to both fighters, and
 * the display is built last because it reads from all of them.
 */
#include "game/scenes/GameScene.h"

#include "engine/core/GameObject.h"
#include "framework/gameloop/GameManager.h"
#include "game/enemy/Enemy.h"
#include "game/fighting/FightTime.h"
#include "game/fighting/FightingManager.h"
#include "game/player/PlayerInputs.h"
#include "game/scenes/ArenaSet.h"
#include "game/scenes/EnemyFighter.h"
#include "game/scenes/FightHud.h"
#include "game/scenes/GameInterface.h"
#include "game/scenes/PlayerFighter.h"
#include "game/scenes/Screens.h"

namespace Fendra::Scenes {

void BuildGameScene(Engine::Scene& scene) {
    scene.CreateGameObject("Game Manager").AddComponent<Vantor::Modules::GameLoop::GameManager>();
    const ArenaEffects effects = BuildArenaSet(scene);
    auto& fight = scene.CreateGameObject("Fight").AddComponent<FightingSystem::FightingManager>();
    fight.GetGameObject().AddComponent<FightingSystem::FightTime>();
    Player::PlayerController& player = BuildPlayer(scene, fight, effects);
    // The opponent is handed the player, so the player has to exist first; both get the same
    // manager and effects.
    EnemySystem::Enemy& enemy = BuildEnemy(scene, fight, player, effects);
    Player::PlayerInputs& inputs = BuildGameInterface(scene);
    BuildFightHud(scene, fight, player, enemy, inputs,
                  inputs.GetGameObject().FindDescendant(CallToActionName));
}

} // namespace Fendra::Scenes
