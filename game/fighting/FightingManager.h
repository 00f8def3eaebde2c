#pragma once
// Pairs the two fighters of a level and ties the fight to the game loop: it tells both whether a game
// is on, and turns a death into the game's win or loss. One per fight scene.
//
// A fighter's death state is final and reports once, so a death the game manager refuses to decide
// (it came while the game was paused) is kept here and decides the game as soon as play resumes.

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/FendraFwd.h"

// Only declared here: both fighters point back to this manager.

namespace Fendra::FightingSystem {

class Fighter;
class Knockout;

class FightingManager final : public Engine::Component {
public:
    Player::PlayerController* playerController = nullptr;
    EnemySystem::Enemy* enemy = nullptr;
    // Plays the end of the fight before the result; without it the result comes at the death.
    Knockout* knockout = nullptr;

    Player::PlayerController* PlayerController() const { return playerController; }
    EnemySystem::Enemy* Enemy() const { return enemy; }
    bool IsGameOn() const { return _isGameOn; }
    // The same two as fighters, so that each side reaches its opponent without naming the other's class.
    Fighter* PlayerFighter() const;
    Fighter* EnemyFighter() const;

    // While a game is on, the enemy's death wins it and the player's loses it, once the knockout has
    // played; later deaths, and deaths while it plays, change nothing.
    void OnEnemyDie();
    void OnPlayerDie();

    // Follows the game manager's flag while enabled; the game manager wakes first.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class Outcome { None, Win, Lose };

    void OnGameOnChanged(bool value);
    // Plays the knockout, when there is one, and then decides the outcome.
    void Conclude(Outcome outcome);
    // Asks the game manager for the outcome; one it refuses (a pause in the frame of the death) is asked
    // again each frame once play resumes.
    void Decide(Outcome outcome);

    bool _isGameOn = false;
    Outcome _undecided = Outcome::None;
    Engine::Subscription _gameOn;
};

} // namespace Fendra::FightingSystem
