#pragma once
// The opponent of each level: a fighter whose health and punch damage grow with the level, whose body
// wears a skin drawn at random, and whose damage handling decides blocking, stunning and death.
//
// Creation, in order: the level index is taken from the levels manager; health = startHealth +
// index × addHealthPerLevel; a body skin is drawn and given to the renderer (its materials, then its
// mesh); the fighter's own set-up enters idle; the die, patrol, stun, attack, block and super-punch
// states are initialised.
//
// A hit while blocking takes nothing, floats no number and plays guardFeedbacks. Otherwise the health takes
// it; a dead enemy goes to its die state, a stunning hit on a surviving one stuns it for StunDuration, and
// any other hit may start a block (not while stunned) and floats its damage over the enemy. A death that the
// current state refused to let go (a super punch under way) enters the die state as soon as that state
// can be left: at the next hit, or at the latest in the next frame that allows it.

#include "engine/EngineFwd.h"
#include "game/FendraFwd.h"
#include "game/enemy/EnemyBodySkin.h"
#include "game/fighting/Fighter.h"

#include <vector>

namespace Fendra::EnemySystem {

class Enemy final : public FightingSystem::Fighter {
public:
    // How long the player's stunning counter-punch dazes the enemy.
    static constexpr float StunDuration = 2.0f;

    Engine::Transform* damagePopupSpawnPoint = nullptr;
    // May be empty: then no number is shown.
    Engine::DamageNumbers* damagePopup = nullptr;
    // What a hit on the raised guard plays; may be empty.
    Engine::FeedbackPlayer* guardFeedbacks = nullptr;
    Engine::Ragdoll* ragdoll = nullptr;
    Enemy_DieState* dieState = nullptr;
    Enemy_PatrolState* patrolState = nullptr;
    Enemy_StunState* stunState = nullptr;
    Enemy_AttackState* attackState = nullptr;
    Enemy_BlockState* blockState = nullptr;
    Enemy_SuperPunch* superPunch = nullptr;
    int startHealth = 20;
    int addHealthPerLevel = 5;
    int startDamageAmount = 3;
    int addDamageAmountPerLevel = 3;
    std::vector<const EnemyBodySkin*> bodySkins;
    EnemyBodyRenderer* skinnedMeshRenderer = nullptr;

    Engine::Ragdoll* Ragdoll() const { return ragdoll; }
    Enemy_DieState* DieState() const { return dieState; }
    Enemy_PatrolState* PatrolState() const { return patrolState; }
    Enemy_StunState* StunState() const { return stunState; }
    Enemy_AttackState* AttackState() const { return attackState; }
    Enemy_BlockState* BlockState() const { return blockState; }
    Enemy_SuperPunch* SuperPunch() const { return superPunch; }
    int CurrentLevelIndex() const { return _currentLevelIndex; }

    std::string_view FighterName() const override { return "Enemy"; }
    FightingSystem::Fighter* GetMyEnemy() override;
    // The strength at a level index, made in 64 bits and held to the range of int: the index is a stored
    // value, and a wrapped sum would start a level's enemy dead or weaker than the one before.
    float MaxHealthAtLevel(int levelIndex) const;
    int DamageAmountAtLevel(int levelIndex) const;
    int GetDamageAmount() const { return DamageAmountAtLevel(_currentLevelIndex); }
    FightingSystem::DamageResultData Damage(const FightingSystem::DamageData& damageData) override;

    void Awake() override;
    void Update() override;

private:
    void ApplyBodySkin();
    void EnterDieStateIfDead();

    int _currentLevelIndex = 0;
};

} // namespace Fendra::EnemySystem
