/*
 * Wires the player together in Awake and routes hits and super punches between its states. A super
 * punch runs from StartListeningForSuperPunch through the timing bar's callback to
 * OnSuperPunchAnswered and, on success, on to a dodge and a counter-punch. _isListening spans that
 * whole path, while _escapedFrom and _escapedState remember the dodged enemy state for CanDamage.
 */
#include "game/player/PlayerController.h"

#include "engine/animation/Animator.h"
#include "engine/log/Contract.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/core/TraceKinds.h"
#include "game/core/UpgradeValue.h"
#include "game/fighting/FightingManager.h"
#include "game/fighting/Health.h"
#include "game/player/PlayerAction.h"
#include "game/player/PlayerSkin.h"
#include "game/player/PlayerStamina.h"
#include "game/player/states/Player_AttackState.h"
#include "game/player/states/Player_DamageState.h"
#include "game/player/states/Player_DieState.h"
#include "game/player/states/Player_DodgeState.h"
#include "game/player/states/Player_EnemyListener.h"
#include "game/ui/PerfectClick.h"

#include <utility>

namespace Fendra::Player {

void PlayerController::Awake() {
    for (Core::UpgradeValue* upgrade :
         {healthUpgradeValue, powerUpgradeValue, staminaUpgradeValue, rewardUpgradeValue}) {
        if (upgrade) upgrade->Setup();
    }
    if (playerSkin) {
        playerSkin->Setup();
        if (leftHand && rightHand) playerSkin->DressHands(*leftHand, *rightHand);
    }
    if (!health) health = GetComponent<FightingSystem::Health>();
    const bool wired = ENGINE_CONTRACT(stamina, "the player needs its stamina") &&
                       ENGINE_CONTRACT(attackState && dodgeState && damageState && dieState,
                                       "the player needs its attack, dodge, damage and die states");
    // Leaving here, before Fighter::Awake, means that no state is initialised, no action is set up
    // and no hook is attached.
    if (!wired) {
        SetEnabled(false);
        return;
    }
    if (staminaUpgradeValue) stamina->SetMaxStamina(staminaUpgradeValue->GetValue());
    if (health && healthUpgradeValue) health->SetMaxHealth(healthUpgradeValue->GetValue());

    Fighter::Awake();
    for (FightingSystem::States::Fighter_BaseState* state :
         std::initializer_list<FightingSystem::States::Fighter_BaseState*>{
             attackState, dodgeState, damageState, dieState, playerEnemyListener}) {
        InitState(state);
    }
    for (PlayerAction* action : allActions) {
        if (action) action->Setup(this);
    }
    if (Engine::Animator* playerAnimator = Animator()) {
        playerAnimator->AddNamedHook(PlayerAttackAnimation::HookName, _attackAnimation, *this);
        playerAnimator->AddNamedHook(PlayerDodgeAnimation::HookName, _dodgeAnimation, *this);
        playerAnimator->AddNamedHook(PlayerIdleAnimation::HookName, _idleAnimation, *this);
    }
}

void PlayerController::OnEnable() {
    // Subscribed after the upgrades' Setup, which drops their listeners.
    if (healthUpgradeValue) {
        _healthLevelChanged = healthUpgradeValue->OnLevelChanged.SubscribeScoped([this](int) {
            if (health) health->SetMaxHealth(healthUpgradeValue->GetValue());
        });
    }
    if (staminaUpgradeValue) {
        _staminaLevelChanged = staminaUpgradeValue->OnLevelChanged.SubscribeScoped([this](int) {
            if (stamina) stamina->SetMaxStamina(staminaUpgradeValue->GetValue());
        });
    }
}

void PlayerController::OnDisable() {
    // Without its subscriptions a disabled player ignores level changes; OnEnable subscribes anew.
    _healthLevelChanged.Release();
    _staminaLevelChanged.Release();
}

void PlayerController::Update() {
    Fighter::Update();
    const float deltaTime = Engine::Time::DeltaTime();
    for (PlayerAction* action : allActions) {
        if (action) action->UpdateAction(deltaTime);
    }
}

FightingSystem::Fighter* PlayerController::GetMyEnemy() {
    return fightingManager ? fightingManager->EnemyFighter() : nullptr;
}

bool PlayerController::CanDamage() const {
    if (dodgeState && dodgeState->IsProtecting()) return false;
    // The protection ends by itself: once the enemy has moved to another state the two pointers
    // differ and hits count again. With no escape recorded, the first test already allows damage.
    return !_escapedFrom || _escapedFrom->StateMachine().CurrentState() != _escapedState;
}

FightingSystem::DamageResultData PlayerController::Damage(const FightingSystem::DamageData& damageData) {
    const FightingSystem::DamageResultData result = Fighter::Damage(damageData);
    // A hit that took 0 health leaves the player in its current state, so a punch under way is not
    // broken off by it; a killing hit must not be overridden by the damage state.
    if (result.ActualDamageAmount > 0.0f && !result.IsTargetDead) ChangeState(damageState);
    return result;
}

void PlayerController::StartListeningForSuperPunch(std::function<void(bool)> continueSuperPunch,
                                                   Engine::Transform& hand) {
    _isListening = true;
    // Forget the last escape. If the enemy is in that same state object again, CanDamage would
    // otherwise refuse its hits before the player has answered.
    _escapedFrom = nullptr;
    _escapedState = nullptr;
    ChangeState(IdleState());
    UI::PerfectClick::ActivateWhenFree(
        hand, [this, continueSuperPunch = std::move(continueSuperPunch)](bool success) {
            // The answer is handled first, so the escape is recorded and the dodge begun before
            // the enemy's punch goes on. The enemy's callback gets false for a timely tap and a
            // miss alike.
            OnSuperPunchAnswered(success);
            if (continueSuperPunch) continueSuperPunch(false);
        });
}

void PlayerController::OnSuperPunchAnswered(bool success) {
    Engine::Debug::Log("Complete");
    Core::TraceKinds::SuperPunchAnswer("answer", success);
    if (!success || !dodgeState) {
        _isListening = false;
        return;
    }
    // Without an enemy both pointers stay null and CanDamage depends on the dodge alone.
    _escapedFrom = GetMyEnemy();
    _escapedState = _escapedFrom ? _escapedFrom->StateMachine().CurrentState() : nullptr;
    // _isListening stays set through the dodge and is cleared only after the counter-punch has
    // been requested, so PlayerInputs turns taps down until then.
    dodgeState->RandomDodge([this] {
        if (attackState) attackState->AttackAuto(true);
        _isListening = false;
    });
}

} // namespace Fendra::Player
