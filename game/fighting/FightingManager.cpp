/*
 * Deaths enter through OnEnemyDie and OnPlayerDie, pass through Conclude, which may hand them to
 * the knockout as a callback, and end in Decide, which asks the game manager for the result. A
 * refused outcome stays in _undecided, and Update retries it on each unpaused frame until it is
 * accepted. Game starts and ends travel the other way, from the game manager's flag to both
 * fighters.
 */
#include "game/fighting/FightingManager.h"

#include "framework/gameloop/GameManager.h"
#include "game/enemy/Enemy.h"
#include "game/fighting/Knockout.h"
#include "game/player/PlayerController.h"

#include <initializer_list>
#include <utility>

namespace Fendra::FightingSystem {
namespace {

using Vantor::Modules::GameLoop::GameManager;

// The scene's game manager while a game is being played.
GameManager* ManagerOfAGameOn() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->IsGameOn().Value() ? manager : nullptr;
}

} // namespace

Fighter* FightingManager::PlayerFighter() const { return playerController; }

Fighter* FightingManager::EnemyFighter() const { return enemy; }

void FightingManager::OnEnable() {
    if (GameManager* manager = GameManager::Instance()) {
        _gameOn = manager->IsGameOn().OnValueChanged.SubscribeScoped(
            [this](bool value) { OnGameOnChanged(value); });
    }
}

void FightingManager::OnDisable() { _gameOn.Release(); }

void FightingManager::Update() {
    if (_undecided == Outcome::None) return;
    const GameManager* manager = ManagerOfAGameOn();
    if (manager && !manager->IsGamePaused()) Decide(_undecided);
}

void FightingManager::OnGameOnChanged(bool value) {
    _isGameOn = value;
    for (Fighter* fighter : std::initializer_list<Fighter*>{playerController, enemy}) {
        // Either side may be unset; the other is still told.
        if (!fighter) continue;
        if (value) {
            fighter->StartGame();
        } else {
            fighter->EndGame();
        }
    }
}

void FightingManager::OnEnemyDie() { Conclude(Outcome::Win); }

void FightingManager::OnPlayerDie() { Conclude(Outcome::Lose); }

void FightingManager::Conclude(Outcome outcome) {
    if (!ManagerOfAGameOn()) return;
    if (!knockout) {
        Decide(outcome);
        return;
    }
    // The knockout belongs to this scene, as the manager does: it never calls back after the manager.
    auto decide = [this, outcome] { Decide(outcome); };
    if (outcome == Outcome::Win) {
        knockout->PlayKnockout(std::move(decide));
    } else {
        knockout->PlayLoss(std::move(decide));
    }
}

// Looks the manager up again because a knockout may call this well after Conclude's check, when
// the game may already be over.
void FightingManager::Decide(Outcome outcome) {
    GameManager* manager = ManagerOfAGameOn();
    if (!manager) return;
    // The first refused outcome is kept: after a refused Win, a refused Lose leaves _undecided at
    // Win.
    if (outcome == Outcome::Win ? manager->WinGame() : manager->LoseGame()) {
        _undecided = Outcome::None;
    } else if (_undecided == Outcome::None) {
        _undecided = outcome;
    }
}

} // namespace Fendra::FightingSystem
