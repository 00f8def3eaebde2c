#pragma once
// The base of every combatant: movement through the character controller (gravity, grounding, drag in
// the air, pushes, turning to the opponent), the locomotion parameters of its animator, its own state
// machine of fighter states, and the entry point of the damage it takes.
//
// One frame of a fighter:
//   Update       grounding test → gravity → locomotion parameters → state update → turn to the opponent
//   (any time)   other code adds to the frame's motion (MoveController) or pushes it (Push; last wins)
//   LateUpdate   one controller move by everything gathered; its contacts push lower-priority fighters
//                for their next move
//
// Each switch of its state is a "fighter_state" trace line and each hit it takes a "damage_taken" one,
// both naming the fighter by FighterName.

#include "engine/EngineFwd.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/LayerMask.h"
#include "framework/statemachine/VantorStateMachine.h"
#include "game/FendraFwd.h"
#include "game/fighting/DamageData.h"
#include "game/fighting/states/Fighter_BaseState.h"

#include <glm/vec3.hpp>
#include <string_view>

namespace Fendra::FightingSystem {

class Fighter : public Engine::Component, public IDamageable, public Engine::IControllerColliderHitHandler {
public:
    using StateMachineType =
        Vantor::Modules::StateMachineSystem::VantorStateMachine<States::Fighter_BaseState>;
    using SetStateResultType = Vantor::Modules::StateMachineSystem::SetStateResultType;

    static constexpr std::uint32_t AnimationHashX = Engine::Animator::StringToHash("X");
    static constexpr std::uint32_t AnimationHashZ = Engine::Animator::StringToHash("Z");
    static constexpr std::uint32_t AnimationHashIsGrounded = Engine::Animator::StringToHash("IsGrounded");

    Fighter();

    Engine::Event<bool> OnIsGroundedChangedEvent;

    int rotateSpeed = 10;
    int priority = 0;
    float pushOtherCharacterForce = 2.0f;
    float inAirDrag = 0.5f;
    bool useGravity = false;
    Engine::LayerMask groundLayer;
    float gravity = -15.0f;
    float feetRadius = 0.1f;
    bool applyIsGroundedOnAnimation = true;
    bool autoUpdateLocomotion = true;
    float locomotionDampTime = 0.1f;
    FightingSystem::FightingManager* fightingManager = nullptr;
    Engine::Animator* animator = nullptr;
    FightingSystem::Health* health = nullptr;
    States::Fighter_IdleState* idleState = nullptr;
    Engine::FeedbackPlayer* damageFeedbacks = nullptr;

    bool IsGrounded() const { return _isGrounded; }
    StateMachineType& StateMachine() { return _stateMachine; }
    Engine::CharacterController* Controller() const { return _controller; }
    const glm::vec3& GravityForce() const { return _gravityForce; }
    const glm::vec3& MovementsMotion() const { return _movementsMotion; }
    const glm::vec3& PushMotion() const { return _pushMotion; }
    bool IsGameOn() const { return _isGameOn; }
    Engine::Animator* Animator() const { return animator; }
    FightingSystem::FightingManager* FightingManager() const { return fightingManager; }
    States::Fighter_IdleState* IdleState() const { return idleState; }

    // "Player" or "Enemy", as the trace names the fighter.
    virtual std::string_view FighterName() const { return "Fighter"; }

    Health* GetHealth() override { return health; }
    // The opponent.
    virtual Fighter* GetMyEnemy() = 0;
    virtual SetStateResultType ChangeState(States::Fighter_BaseState* newState);
    virtual void InitState(States::Fighter_BaseState* newState);

    // A displacement already scaled by the frame time, added to this frame's own movement.
    virtual void MoveController(const glm::vec3& motion) { _movementsMotion += motion; }
    // A velocity; the last push of a frame wins.
    virtual void Push(const glm::vec3& controllerVelocity);
    bool IsMoving() const;
    virtual bool HandleIsGrounded();
    virtual bool IsAlive() const;
    DamageResultData Damage(const DamageData& damageData) override;
    virtual bool CanDamage() const { return true; }
    void StartGame() { _isGameOn = true; }
    void EndGame() { _isGameOn = false; }

    // Subclasses do their own set-up first, then call this.
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnControllerColliderHit(const Engine::ControllerColliderHit& hit) override;

protected:
    virtual void HandleLocomotionAnimation();
    virtual void HandleGravity();
    virtual void ApplyFinalMovements();
    virtual void OnIsGroundedChanged(bool isGrounded) { static_cast<void>(isGrounded); }
    void SetIsGrounded(bool isGrounded);

private:
    void TurnTowardsEnemy();

    bool _isGrounded = false;
    StateMachineType _stateMachine;
    Engine::CharacterController* _controller = nullptr;
    glm::vec3 _gravityForce{0.0f};
    glm::vec3 _movementsMotion{0.0f};
    glm::vec3 _pushMotion{0.0f};
    bool _isGameOn = false;
};

} // namespace Fendra::FightingSystem
