/*
 * Gathers a fighter's motion during the frame and applies it in a single controller move. Gravity,
 * walking and pushes are kept apart until LateUpdate, where drag and the push rule combine them;
 * walking and push are then cleared, while the fall speed carries over. State changes go through
 * the fighter's own machine, and damage goes through its Health, with the result traced and
 * answered by feedbacks.
 */
#include "game/fighting/Fighter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/log/Contract.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "game/core/TraceKinds.h"
#include "game/fighting/Health.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Fendra::FightingSystem {
namespace {

// Closer than this, horizontally, a fighter keeps its facing.
constexpr float TurnDistance = 0.5f;
// The speed a grounded fighter is held down with, instead of a fall that keeps growing.
constexpr float GroundedFallSpeed = -5.0f;
// Horizontal speed, in units per second, up to which a fighter counts as standing still.
constexpr float MovingSpeed = 0.1f;
// Below this distance a direction is taken as zero, which avoids dividing by zero.
constexpr float SamePlace = 1e-5f;

} // namespace

Fighter::Fighter() {
    // The machine is a member: the subscription ends with the fighter.
    _stateMachine.OnStateChanged.Subscribe(
        [this](States::Fighter_BaseState* current, States::Fighter_BaseState* last) {
            Core::TraceKinds::FighterState(FighterName(), States::StateClassNameOf(current),
                                           States::StateClassNameOf(last));
        });
}

void Fighter::Awake() {
    if (!animator) animator = GetComponentInChildren<Engine::Animator>(true);
    if (!health) health = GetComponent<Health>();
    // IsAlive and Damage use health without a null test, so a fighter without one is disabled
    // before it gets a state.
    if (!ENGINE_CONTRACT(health, "a fighter needs a Health, in its health field or on its object")) {
        SetEnabled(false);
        return;
    }
    _controller = GetComponent<Engine::CharacterController>();
    // The idle state needs its machine and fighter before it is entered, so this comes before
    // ChangeState.
    InitState(idleState);
    ChangeState(idleState);
}

Fighter::SetStateResultType Fighter::ChangeState(States::Fighter_BaseState* newState) {
    return _stateMachine.TrySetNewState(newState);
}

void Fighter::InitState(States::Fighter_BaseState* newState) {
    // An initialized state is left alone, so calling this again for the same state is harmless.
    if (newState && !newState->IsInitialized()) newState->Initialize(&_stateMachine, this);
}

void Fighter::Update() {
    // Must come before gravity, which reads the grounded flag to choose between holding down and
    // falling.
    HandleIsGrounded();
    HandleGravity();
    HandleLocomotionAnimation();
    _stateMachine.UpdateStateMachine(Engine::Time::DeltaTime());
    TurnTowardsEnemy();
}

void Fighter::LateUpdate() { ApplyFinalMovements(); }

bool Fighter::HandleIsGrounded() {
    SetIsGrounded(Engine::Physics::CheckSphere(GetTransform().Position(), feetRadius, groundLayer));
    return _isGrounded;
}

void Fighter::SetIsGrounded(bool isGrounded) {
    // Listeners, the subclass hook and the animator hear of changes only. The flag starts false,
    // so a fighter that begins in the air causes no call until it lands.
    if (isGrounded == _isGrounded) return;
    _isGrounded = isGrounded;
    OnIsGroundedChangedEvent.Invoke(isGrounded);
    OnIsGroundedChanged(isGrounded);
    if (applyIsGroundedOnAnimation && animator) animator->SetBool(AnimationHashIsGrounded, isGrounded);
}

void Fighter::HandleGravity() {
    if (!useGravity) return;
    // Accumulates a speed, not a displacement: at -15, half a second in the air gives -7.5.
    _gravityForce.y += gravity * Engine::Time::DeltaTime();
    // Only a downward speed is replaced, so an upward one survives while the feet still touch the
    // ground.
    if (_gravityForce.y < 0.0f && _isGrounded) _gravityForce = {0.0f, GroundedFallSpeed, 0.0f};
}

void Fighter::HandleLocomotionAnimation() {
    if (!animator || !autoUpdateLocomotion || !_controller) return;
    // Turns the world velocity into the fighter's own axes: moving the way it faces gives a
    // positive z, whatever its heading.
    const glm::vec3 local = glm::inverse(GetTransform().Rotation()) * _controller->Velocity();
    const float deltaTime = Engine::Time::DeltaTime();
    animator->SetFloat(AnimationHashX, local.x, locomotionDampTime, deltaTime);
    animator->SetFloat(AnimationHashZ, local.z, locomotionDampTime, deltaTime);
}

void Fighter::TurnTowardsEnemy() {
    Fighter* opponent = GetMyEnemy();
    if (!opponent) return;
    Engine::Transform& transform = GetTransform();
    glm::vec3 toOpponent = opponent->GetTransform().Position() - transform.Position();
    // Flattened so that the fighter turns about the vertical axis only and does not tilt towards a
    // higher or lower opponent.
    toOpponent.y = 0.0f;
    if (glm::length(toOpponent) <= TurnDistance) return;
    const glm::quat facing = glm::quatLookAtLH(glm::normalize(toOpponent), glm::vec3(0.0f, 1.0f, 0.0f));
    // Held to 0..1: a long frame completes the turn instead of swinging past it.
    const float factor = std::clamp(Engine::Time::DeltaTime() * static_cast<float>(rotateSpeed), 0.0f, 1.0f);
    // Each frame covers a share of the angle that is left, so the turn slows as it nears its end:
    // at rotateSpeed 10 and 1/60 s the share is about 0.17.
    transform.SetRotation(glm::slerp(transform.Rotation(), facing, factor));
}

void Fighter::Push(const glm::vec3& controllerVelocity) {
    // Scaled here because the final move adds displacements: a push of 2 over 1/60 s is about
    // 0.033.
    _pushMotion = controllerVelocity * Engine::Time::DeltaTime();
}

bool Fighter::IsMoving() const {
    if (!_controller) return false;
    const glm::vec3 velocity = _controller->Velocity();
    // Vertical speed is left out, so being held down on the ground or falling does not count as
    // moving.
    return glm::length(glm::vec2(velocity.x, velocity.z)) > MovingSpeed;
}

void Fighter::ApplyFinalMovements() {
    const glm::vec3 fall = _gravityForce * Engine::Time::DeltaTime();
    // Drag touches only the fighter's own movement, not its fall or a push; at 0.5 it halves the
    // steps taken in the air.
    const glm::vec3 own = _isGrounded ? _movementsMotion : _movementsMotion * inAirDrag;
    glm::vec3 move = own + fall + _pushMotion;
    // A pushed fighter cannot walk against the push faster than it is pushed.
    if (glm::length(_pushMotion) > 0.0f && glm::length(_movementsMotion) > glm::length(_pushMotion)) {
        // The walk is dropped whole, whatever its direction: a step of 0.167 against a push of
        // 0.033 leaves the push and the fall.
        move = _pushMotion + fall;
    }
    if (_controller) _controller->Move(move);
    // Both hold one frame's motion; left uncleared, the walk would add up from frame to frame and
    // a single push would go on.
    _movementsMotion = glm::vec3(0.0f);
    _pushMotion = glm::vec3(0.0f);
}

void Fighter::OnControllerColliderHit(const Engine::ControllerColliderHit& hit) {
    if (!hit.gameObject) return;
    Fighter* other = hit.gameObject->GetComponentInChildren<Fighter>();
    // Only a strictly higher priority pushes, so two fighters of equal priority do not push each
    // other.
    if (!other || other == this || other->priority >= priority) return;
    const glm::vec3 between = other->GetTransform().Position() - GetTransform().Position();
    const float distance = glm::length(between);
    // Fighters at the same spot have no direction between them, so the push becomes zero.
    const glm::vec3 direction = distance > SamePlace ? between / distance : glm::vec3(0.0f);
    other->Push(direction * pushOtherCharacterForce);
}

bool Fighter::IsAlive() const { return health->IsAlive(); }

DamageResultData Fighter::Damage(const DamageData& damageData) {
    const DamageResultData result = health->Damage(damageData);
    // Traced after the hit is applied, so the health shown is what remains.
    Core::TraceKinds::DamageTaken(FighterName(), damageData.DamageAmount, result.ActualDamageAmount,
                                  health->CurrentHealth(), result.IsTargetDead);
    // A hit that takes nothing plays no feedback, and neither does a fatal one.
    if (result.ActualDamageAmount > 0.0f && !result.IsTargetDead && damageFeedbacks) damageFeedbacks->Play();
    return result;
}

} // namespace Fendra::FightingSystem
