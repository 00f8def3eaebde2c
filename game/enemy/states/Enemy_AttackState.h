#pragma once
// The enemy's offence: a timer that runs every frame while a game is on (not while the enemy is dead or
// stunned), warns the player for alarmDuration before each punch and throws a right or left punch at
// random attackRate seconds after the last one ended. With the defaults: 1.5 s idle, 0.5 s of warning,
// the punch.
//
//   Idle → Alarm (timer past attackRate − alarmDuration) → IsAttacking (Attack succeeds) → Idle (the
//   punch animation ends)
//
// An attack the enemy cannot start (it blocks, a super punch is under way) is tried again every frame.
// Every other attack is prepared as a super punch once its cool-down has passed, so at least one normal
// punch lies between two super punches; the warning never shows before a super punch.
//
// The punch lands in HitTimeAnimationEvent, sent by the punch animations (with "Right" or "Left" as its
// argument when the animation names the hand): it misses a player 1 unit or
// farther away (horizontally) or dodging. Trace lines: "enemy_attack" for each phase, "enemy_punch" for
// each impact. OnWarning is raised each time the warning shows.

#include "engine/events/Event.h"
#include "game/FendraFwd.h"
#include "game/enemy/EnemyAttackAnimation.h"
#include "game/fighting/states/Fighter_BaseState.h"

#include <string_view>

namespace Fendra::EnemySystem {

class Enemy_AttackState final : public FightingSystem::States::Fighter_BaseState {
public:
    enum class AttackState { Idle = 0, Alarm = 1, IsAttacking = 2 };

    static constexpr const char* HitTimeMessage = "HitTimeAnimationEvent";
    static constexpr const char* PunchRight = "Punch Right";
    static constexpr const char* PunchLeft = "Punch Left";
    // Farther than this, horizontally, a punch misses.
    static constexpr float HitDistance = 1.0f;

    Engine::Event<> OnWarning;

    float alarmDuration = 0.5f;
    float attackRate = 2.0f;
    EnemyHand* rightHand = nullptr;
    EnemyHand* leftHand = nullptr;
    EnemyWarningEffect* warningParticle = nullptr;

    AttackState CurrentAttackState() const { return _currentAttackState; }
    float AttackTimer() const { return _attackTimer; }
    bool NextSuperPunch() const { return _nextSuperPunch; }

    std::string_view StateClassName() const override { return "Enemy_AttackState"; }

    using Fighter_BaseState::Initialize;
    // Also attaches the punch animations' hook to the fighter's animator.
    void Initialize(Machine* vantorStateMachine, FightingSystem::Fighter* fighter) override;

    void Attack();
    void HitTimeAnimationEvent();
    void OnAnimationStarted() { _attackTimer = 0.0f; }
    // Back to the start of the cycle, and to idle unless another state has taken over from the punch.
    void OnAnimationCompleted();
    // Back to the start of the cycle; also what the end of a super punch does.
    void Reset();

    void OnStateExit(BaseState* toState) override;

    void Awake() override;
    void Update() override;

private:
    void SetCurrentAttackState(AttackState state);

    bool _rightPunch = false;
    float _attackTimer = 0.0f;
    Enemy* _enemy = nullptr;
    bool _nextSuperPunch = false;
    AttackState _currentAttackState = AttackState::Idle;
    EnemyAttackAnimation _attackAnimation;
};

std::string_view AttackStateName(Enemy_AttackState::AttackState state);

} // namespace Fendra::EnemySystem
