#pragma once
// The enemy's super punch: it winds up (the animator holds "SuperPunch" true), hands the decision to
// the player, whose timing bar shows over the right fist, and lets the punch go on once the player has
// answered. It cannot be left while under way, until the super-punch animation ends it
// (CompleteSuperPunch), which also restarts the attack cycle.
//
// Each super punch gets exactly one answer, also when the state is left or its object destroyed before
// the answer comes: a late answer finds nothing to continue. Trace lines "super_punch": phase "start",
// "continue" (the answer arrived), "complete".
//
// The wind-up cannot be mistaken for a normal punch's warning: the fist charges with a glow of its own
// and a sound that rises from the start until the punch goes on, when both stop.

#include "engine/EngineFwd.h"
#include "engine/animation/Animator.h"
#include "game/FendraFwd.h"
#include "game/fighting/states/Fighter_BaseState.h"

namespace Fendra::EnemySystem {

class Enemy_SuperPunch final : public FightingSystem::States::Fighter_BaseState {
public:
    static constexpr std::uint32_t SuperPunchParameter = Engine::Animator::StringToHash("SuperPunch");
    static constexpr const char* CompleteMessage = "CompleteSuperPunch";
    static constexpr const char* WindupState = "SuperPunch Windup";
    static constexpr float WindupBlend = 0.25f;

    float coolDown = 3.0f;
    EnemyHand* rightHand = nullptr;
    // Both may be empty. The sound plays on a source of its own, so that it can stop at the strike; it
    // is silent while the sound service's effects are.
    EnemyWarningEffect* chargeEffect = nullptr;
    Engine::AudioSource* chargeSound = nullptr;

    bool IsAttacking() const { return _isAttacking; }

    std::string_view StateClassName() const override { return "Enemy_SuperPunch"; }

    void OnStateEnter(BaseState* fromState) override;
    bool CanExitState(BaseState* /*toState*/) override { return !_isAttacking; }
    void Continue(bool value);
    void CompleteSuperPunch();
    bool CanAttack() const { return !IsActive() && GetTimeSinceExit() > coolDown; }
    void Attack();

    void Awake() override;

    void OnStateExit(BaseState* toState) override;

private:
    void StopCharge();

    bool _isAttacking = false;
};

} // namespace Fendra::EnemySystem
