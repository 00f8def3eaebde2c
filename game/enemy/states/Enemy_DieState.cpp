/*
 * Turns the death of the enemy's health into its final state, whose entry switches off aiming,
 * kills the ragdoll, plays the feedbacks and tells the fight manager. The ragdoll's own death
 * event then throws the head back. Both events arrive through scoped subscriptions, made on
 * initialization or on enabling and released on disabling.
 */
#include "game/enemy/states/Enemy_DieState.h"

#include "engine/animation/AimRig.h"
#include "engine/core/Transform.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/ragdoll/Ragdoll.h"
#include "game/enemy/Enemy.h"
#include "game/fighting/FightingManager.h"
#include "game/fighting/Health.h"

namespace Fendra::EnemySystem {

void Enemy_DieState::Initialize(Machine* vantorStateMachine, FightingSystem::Fighter* fighter) {
    Fighter_BaseState::Initialize(vantorStateMachine, fighter);
    // Null when the fighter is not an Enemy; the ragdoll steps are then skipped and the rest of
    // the death still runs.
    _enemy = dynamic_cast<Enemy*>(fighter);
    Subscribe();
}

void Enemy_DieState::OnEnable() {
    // Before Initialize there is no fighter to subscribe to; Initialize then subscribes itself.
    if (IsInitialized()) Subscribe();
}

void Enemy_DieState::OnDisable() {
    _died.Release();
    _puppetDied.Release();
}

void Enemy_DieState::Subscribe() {
    FightingSystem::Fighter* fighter = Fighter();
    // The Active test lets Initialize and OnEnable both call this without a death being handled
    // twice.
    if (fighter && fighter->GetHealth() && !_died.Active())
        _died = fighter->GetHealth()->OnDie.SubscribeScoped([this] { OnDie(); });
    if (_enemy && _enemy->Ragdoll() && !_puppetDied.Active())
        _puppetDied = _enemy->Ragdoll()->OnDeath.SubscribeScoped([this] { OnPuppetDeath(); });
}

void Enemy_DieState::OnDie() {
    if (Fighter()) Fighter()->ChangeState(this);
}

void Enemy_DieState::OnStateEnter(BaseState* fromState) {
    Fighter_BaseState::OnStateEnter(fromState);
    if (aimRig) aimRig->SetEnabled(false);
    if (_enemy && _enemy->Ragdoll()) _enemy->Ragdoll()->Kill();
    if (dieFeedbacks) dieFeedbacks->Play();
    if (Fighter() && Fighter()->FightingManager()) Fighter()->FightingManager()->OnEnemyDie();
}

void Enemy_DieState::OnPuppetDeath() {
    if (!_enemy || !_enemy->Ragdoll()) return;
    // A velocity, not a displacement: facing (0, 0, 1) with force 10 gives (0, 0, -10).
    const glm::vec3 throwBack = -GetTransform().Forward() * force;
    for (const Engine::RagdollMuscle& muscle : _enemy->Ragdoll()->Muscles(Engine::MuscleGroup::Head))
        muscle.Rigidbody().SetVelocity(throwBack);
}

} // namespace Fendra::EnemySystem
