#include "game/fighting/FightingManager.h"

#include "framework/gameloop/GameManager.h"
#include "game/enemy/Enemy.h"
#include "game/player/PlayerController.h"

#include <initializer_list>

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
        if (!fighter) continue;
        if (value) {
            fighter->StartGame();
        } else {
            fighter->EndGame();
        }
    }
}

void FightingManager::OnEnemyDie() { Decide(Outcome::Win); }

void FightingManager::OnPlayerDie() { Decide(Outcome::Lose); }

void FightingManager::Decide(Outcome outcome) {
    GameManager* manager = ManagerOfAGameOn();
    if (!manager) return;
    if (outcome == Outcome::Win ? manager->WinGame() : manager->LoseGame()) {
        _undecided = Outcome::None;
    } else if (_undecided == Outcome::None) {
        _undecided = outcome;
    }
}

} // namespace Fendra::FightingSystem
