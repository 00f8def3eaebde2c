/*
 * Runs the punch cycle from one timer. Update moves Idle to Alarm and then calls Attack, which
 * enters this state and starts the animation; the animation's messages bring the hit and the
 * completion back here, and completion returns the cycle to Idle. _rightPunch carries the chosen
 * hand from the warning through the animation to the hit. Initialize has to supply an Enemy first,
 * as the cycle does nothing without one.
 */
#include "game/enemy/states/Enemy_AttackState.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "game/core/GameSounds.h"
#include "game/core/TraceKinds.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyHand.h"
#include "game/enemy/EnemyWarningEffect.h"
#include "game/enemy/states/Enemy_StunState.h"
#include "game/enemy/states/Enemy_SuperPunch.h"
#include "game/fighting/Health.h"

#include <glm/geometric.hpp>
#include <string>

namespace Fendra::EnemySystem {

std::string_view AttackStateName(Enemy_AttackState::AttackState state) {
    switch (state) {
    case Enemy_AttackState::AttackState::Idle:
        return "Idle";
    case Enemy_AttackState::AttackState::Alarm:
        return "Alarm";
    case Enemy_AttackState::AttackState::IsAttacking:
        return "IsAttacking";
    }
    return "Idle";
}

void Enemy_AttackState::Initialize(Machine* vantorStateMachine, FightingSystem::Fighter* fighter) {
    Fighter_BaseState::Initialize(vantorStateMachine, fighter);
    // Null for a fighter that is not an Enemy, which Update, Attack and the hit all check.
    _enemy = dynamic_cast<Enemy*>(fighter);
    if (fighter && fighter->Animator())
        fighter->Animator()->AddNamedHook(EnemyAttackAnimation::HookName, _attackAnimation, *this);
}

void Enemy_AttackState::Awake() {
    RegisterMessage(HitTimeMessage, [this](const std::any& hand) {
        // An animation may name the punching hand (the super punch throws the right one).
        if (const auto* name = std::any_cast<std::string>(&hand)) _rightPunch = *name == "Right";
        HitTimeAnimationEvent();
    });
    RegisterMessage(FightingSystem::Health::DieMessage, [this](const std::any&) {
        // Update stops at once for a dead enemy, so the cycle itself would not end a warning
        // already showing.
        if (warningParticle) warningParticle->Stop();
    });
}

void Enemy_AttackState::SetCurrentAttackState(AttackState state) {
    // Setting the same phase again does nothing, so a warning draws its hand and sounds once.
    if (state == _currentAttackState) return;
    _currentAttackState = state;
    Core::TraceKinds::EnemyAttack(AttackStateName(state));
    // A super punch gives no warning; its wind-up has a sound of its own. A normal punch's hand is
    // drawn here rather than at the punch, so that the warning shows on the fist that will throw it.
    const bool warns = state == AttackState::Alarm && !_nextSuperPunch;
    if (warns) {
        _rightPunch = Engine::Random::Value() >= 0.5f;
        Core::Sounds::Play(Core::Sounds::EnemyWarning);
        OnWarning.Invoke();
    }
    if (!warningParticle) return;
    if (warns) {
        warningParticle->Play(_rightPunch);
    } else {
        warningParticle->Stop();
    }
}

void Enemy_AttackState::Update() {
    if (!_enemy || !_enemy->IsGameOn() || !_enemy->IsAlive()) return;
    // Returning before the timer advances holds the cycle where it was until the stun ends.
    if (_enemy->StunState() && _enemy->StunState()->IsActive()) return;
    switch (_currentAttackState) {
    case AttackState::Alarm:
        _attackTimer += Engine::Time::DeltaTime();
        // The timer carries on from Idle, so with the defaults the alarm covers 1.5 s to 2 s. If
        // Attack fails, the timer stays past attackRate and the next frame tries again.
        if (_attackTimer > attackRate) Attack();
        break;
    case AttackState::Idle:
        _attackTimer += Engine::Time::DeltaTime();
        if (_attackTimer > attackRate - alarmDuration) SetCurrentAttackState(AttackState::Alarm);
        break;
    case AttackState::IsAttacking:
        break;
    }
}

void Enemy_AttackState::Attack() {
    if (!_enemy) return;
    // Nothing may change before this succeeds, or a refused attack would lose its timer, its
    // warning and a prepared super punch.
    if (_enemy->ChangeState(this) != FightingSystem::Fighter::SetStateResultType::Successful) return;
    Enemy_SuperPunch* superPunch = _enemy->SuperPunch();
    if (_nextSuperPunch && superPunch) {
        _enemy->ChangeState(superPunch);
        _nextSuperPunch = false;
        // Leaves the phase and timer as they are; Reset or OnAnimationCompleted restarts the
        // cycle.
        return;
    }
    // Decided during a normal punch, for the attack after it. With a 3 s cool-down and a 2 s rate,
    // the first punch after a super punch comes too early, the second sets the flag and the third
    // attack is super.
    if (superPunch && !superPunch->IsActive() && superPunch->GetTimeSinceExit() > superPunch->coolDown)
        _nextSuperPunch = true;
    SetCurrentAttackState(AttackState::IsAttacking);
    Core::Sounds::Play(Core::Sounds::EnemySwing);
    if (Engine::Animator* animator = _enemy->Animator()) animator->Play(_rightPunch ? PunchRight : PunchLeft);
    _attackTimer = 0.0f;
}

void Enemy_AttackState::HitTimeAnimationEvent() {
    if (!_enemy || !_enemy->IsAlive()) return;
    FightingSystem::Fighter* target = _enemy->GetMyEnemy();
    if (!target) return;
    const std::string_view hand = _rightPunch ? "Right" : "Left";
    glm::vec3 between = target->GetTransform().Position() - _enemy->GetTransform().Position();
    // Height is ignored: a target 0.6 and 0.7 away along the ground and 0.9 higher is at 0.92 and
    // gets hit, though the full distance is about 1.29.
    between.y = 0.0f;
    // Distance is tested first, so a player both far away and dodging is traced as "distance".
    const char* missed = glm::length(between) >= HitDistance ? "distance"
                         : !target->CanDamage()              ? "dodging"
                                                             : nullptr;
    if (missed) {
        Core::TraceKinds::EnemyPunch(hand, false, missed);
        return;
    }
    FightingSystem::DamageData hit;
    hit.DamageAmount = static_cast<float>(_enemy->GetDamageAmount());
    hit.Source = &_enemy->GetTransform();
    hit.DamagePoint = _enemy->GetTransform().Position();
    Core::TraceKinds::EnemyPunch(hand, true, "");
    target->Damage(hit);
    if (EnemyHand* punching = _rightPunch ? rightHand : leftHand) punching->DamageTime();
}

void Enemy_AttackState::OnAnimationCompleted() {
    // The cycle restarts even if another state has taken over; only the change to the idle state
    // depends on the check below.
    _attackTimer = 0.0f;
    SetCurrentAttackState(AttackState::Idle);
    if (!_enemy) return;
    // Only a punch still under way ends with its animation: a stun or block that has taken over stays.
    const auto* current = _enemy->StateMachine().CurrentState();
    if (current == this || current == _enemy->SuperPunch()) _enemy->ChangeState(_enemy->IdleState());
}

void Enemy_AttackState::Reset() {
    // Resets the cycle alone and leaves the fighter's current state to the caller.
    SetCurrentAttackState(AttackState::Idle);
    _attackTimer = 0.0f;
}

void Enemy_AttackState::OnStateExit(BaseState* toState) {
    Fighter_BaseState::OnStateExit(toState);
    // Covers the switch to a super punch, where Attack returns without changing the phase. Stop
    // does nothing when no warning is playing.
    if (warningParticle) warningParticle->Stop();
}

} // namespace Fendra::EnemySystem
