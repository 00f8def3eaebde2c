/*
 * Sets the enemy's strength and look once in Awake, then steers its states from two places. Damage
 * reacts to each hit as it lands, and Update looks again for a death that has not yet reached the
 * die state. Both enter that state only while it is inactive, so it is not entered anew every
 * frame.
 */
#include "game/enemy/Enemy.h"

#include "engine/core/Transform.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/random/Random.h"
#include "engine/render/DamageNumbers.h"
#include "framework/modules/levels/LevelsManager.h"
#include "framework/shared/SaturateToInt.h"
#include "game/enemy/EnemyBodyRenderer.h"
#include "game/enemy/states/Enemy_AttackState.h"
#include "game/enemy/states/Enemy_BlockState.h"
#include "game/enemy/states/Enemy_DieState.h"
#include "game/enemy/states/Enemy_PatrolState.h"
#include "game/enemy/states/Enemy_StunState.h"
#include "game/enemy/states/Enemy_SuperPunch.h"
#include "game/fighting/FightingManager.h"
#include "game/fighting/Health.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace Fendra::EnemySystem {

void Enemy::Awake() {
    // Without a levels manager the index stays 0, and the enemy has its starting strength.
    if (auto* levels = Vantor::Modules::LevelsSystem::LevelsManager::Instance())
        _currentLevelIndex = levels->CurrentContinuesLevelIndex();
    if (!health) health = GetComponent<FightingSystem::Health>();
    if (health) health->SetMaxHealth(MaxHealthAtLevel(_currentLevelIndex));
    ApplyBodySkin();

    Fighter::Awake();
    for (FightingSystem::States::Fighter_BaseState* state :
         std::initializer_list<FightingSystem::States::Fighter_BaseState*>{
             dieState, patrolState, stunState, attackState, blockState, superPunch}) {
        InitState(state);
    }
}

float Enemy::MaxHealthAtLevel(int levelIndex) const {
    // With 20 health at the start and 5 per level, index 4 gives 40.
    return static_cast<float>(Vantor::Shared::SaturateToInt(std::int64_t{startHealth} +
                                                            std::int64_t{levelIndex} * addHealthPerLevel));
}

int Enemy::DamageAmountAtLevel(int levelIndex) const {
    return Vantor::Shared::SaturateToInt(std::int64_t{startDamageAmount} +
                                         std::int64_t{levelIndex} * addDamageAmountPerLevel);
}

void Enemy::ApplyBodySkin() {
    if (bodySkins.empty() || !skinnedMeshRenderer) return;
    // The size is passed as the upper bound, so the draw must leave that bound out: three skins
    // give 0, 1 or 2.
    const int drawn = Engine::Random::Range(0, static_cast<int>(bodySkins.size()));
    const EnemyBodySkin* skin = bodySkins[static_cast<std::size_t>(drawn)];
    if (!skin) return;
    if (skin->Material2()) {
        skinnedMeshRenderer->SetSharedMaterials({skin->Material1(), *skin->Material2()});
    } else {
        skinnedMeshRenderer->SetSharedMaterials({skin->Material1()});
    }
    skinnedMeshRenderer->SetSharedMesh(skin->BodySkin());
}

void Enemy::Update() {
    // Runs before the fighter's own update, so a pending death is tried before the current state
    // gets another turn.
    EnterDieStateIfDead();
    Fighter::Update();
}

FightingSystem::Fighter* Enemy::GetMyEnemy() {
    return fightingManager ? fightingManager->PlayerFighter() : nullptr;
}

void Enemy::EnterDieStateIfDead() {
    if (dieState && !dieState->IsActive() && !IsAlive()) ChangeState(dieState);
}

FightingSystem::DamageResultData Enemy::Damage(const FightingSystem::DamageData& damageData) {
    // Checked before the health is touched, so a blocked hit reports 0 damage and can neither stun
    // nor kill.
    if (blockState && blockState->IsActive()) {
        if (guardFeedbacks) guardFeedbacks->Play();
        return {damageData, 0.0f, false};
    }
    const FightingSystem::DamageResultData result = Fighter::Damage(damageData);
    // Death is tested before the stun, so a stunning hit that kills leads to the die state.
    if (dieState && !dieState->IsActive() && !IsAlive()) {
        ChangeState(dieState);
    } else if (damageData.Stun && IsAlive()) {
        // This branch floats no number and tries no block, although the health has already taken
        // the hit.
        if (stunState) stunState->Stun(StunDuration, [] {});
    } else {
        // The block is tried after the damage, so it can only stop later hits, not this one.
        if (blockState && !(stunState && stunState->IsActive())) blockState->TryBlock();
        if (damagePopup) {
            const glm::vec3 at =
                damagePopupSpawnPoint ? damagePopupSpawnPoint->Position() : GetTransform().Position();
            // Rounded up, so a hit of 0.2 shows as 1 rather than 0.
            damagePopup->Spawn(at, static_cast<int>(std::ceil(result.ActualDamageAmount)));
        }
    }
    return result;
}

} // namespace Fendra::EnemySystem
