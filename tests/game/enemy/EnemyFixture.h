#pragma once
// The player and the enemy as the game scene builds them, across from each other on a floor, with the
// player's fixture's services; here the enemy fights as it does in the game. The trace is captured for
// the whole test.

#include "game/enemy/Enemy.h"
#include "game/enemy/states/Enemy_AttackState.h"
#include "game/enemy/states/Enemy_BlockState.h"
#include "game/enemy/states/Enemy_DieState.h"
#include "game/enemy/states/Enemy_PatrolState.h"
#include "game/enemy/states/Enemy_StunState.h"
#include "game/enemy/states/Enemy_SuperPunch.h"
#include "game/player/PlayerHand.h"
#include "game/scenes/EnemyFighter.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/TraceCapture.h"

namespace Fendra::Testing {

class EnemyFixture : public PlayerFixture {
protected:
    void AddOpponent(Engine::Scene& scene, const Scenes::ArenaEffects& effects) override {
        enemy = &Scenes::BuildEnemy(scene, *fight, *player, effects);
        damageNumbers = &effects.damageNumbers;
    }

    FightingSystem::States::Fighter_BaseState* EnemyState() const {
        return enemy->StateMachine().CurrentState();
    }
    EnemySystem::Enemy_AttackState& EnemyAttack() const { return *enemy->AttackState(); }
    // A hit from the player's right glove.
    FightingSystem::DamageResultData Hit(float amount, bool stun = false) {
        FightingSystem::DamageData hit;
        hit.DamageAmount = amount;
        hit.Source = &player->rightHand->GetTransform();
        hit.Stun = stun;
        return enemy->Damage(hit);
    }
    std::size_t NumbersShown() const { return damageNumbers->Numbers().size(); }

    TraceCapture trace;
    Engine::DamageNumbers* damageNumbers = nullptr;
};

} // namespace Fendra::Testing
