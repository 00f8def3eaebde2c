#pragma once
// Pairs the two fighters of a level and ties the fight to the game loop: it tells both whether a game
// is on, and turns a death into the game's win or loss. One per fight scene.

#include "platform/core/Component.h"
#include "platform/events/Event.h"

namespace Fendra::FightingSystem {

class Fighter;

class FightingManager final : public Engine::Component {
public:
    // The player's and the enemy's fighters.
    FightingSystem::Fighter* playerController = nullptr;
    FightingSystem::Fighter* enemy = nullptr;

    FightingSystem::Fighter* PlayerController() const { return playerController; }
    FightingSystem::Fighter* Enemy() const { return enemy; }
    bool IsGameOn() const { return _isGameOn; }

    // While a game is on, the enemy's death wins it and the player's loses it; later deaths change
    // nothing.
    void OnEnemyDie();
    void OnPlayerDie();

    // Follows the game manager's flag while enabled; the game manager wakes first.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameOnChanged(bool value);

    bool _isGameOn = false;
    Engine::Subscription _gameOn;
};

} // namespace Fendra::FightingSystem
