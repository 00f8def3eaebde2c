#include "game/fighting/FightingManager.h"

#include "framework/gameloop/GameManager.h"
#include "game/enemy/Enemy.h"
#include "game/fighting/Knockout.h"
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

void FightingManager::OnEnemyDie() {
    GameManager* manager = ManagerOfAGameOn();
    if (!manager) return;
    if (!knockout) {
        manager->WinGame();
        return;
    }
    knockout->PlayKnockout([] {
        if (GameManager* stillOn = ManagerOfAGameOn()) stillOn->WinGame();
    });
}

void FightingManager::OnPlayerDie() {
    GameManager* manager = ManagerOfAGameOn();
    if (!manager) return;
    if (!knockout) {
        manager->LoseGame();
        return;
    }
    knockout->PlayLoss([] {
        if (GameManager* stillOn = ManagerOfAGameOn()) stillOn->LoseGame();
    });
}

} // namespace Fendra::FightingSystem
