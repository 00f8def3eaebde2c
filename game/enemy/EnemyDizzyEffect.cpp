/*
 * Listens to the stun state's enter and exit events and switches the ring with them. Awake hides
 * the ring, OnEnable subscribes and OnDisable lets go, while Show keeps the flag that Update
 * checks in step with the ring.
 */
#include "game/enemy/EnemyDizzyEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Contract.h"
#include "engine/time/Time.h"
#include "game/enemy/states/Enemy_StunState.h"

#include <glm/gtc/quaternion.hpp>

namespace Fendra::EnemySystem {

void EnemyDizzyEffect::Awake() {
    Show(false);
    if (!ENGINE_CONTRACT(stunState, "the dizzy effect follows the enemy's stun state")) SetEnabled(false);
}

void EnemyDizzyEffect::OnEnable() {
    _stunStarted = stunState->OnEnterEvent().SubscribeScoped([this] { Show(true); });
    _stunEnded = stunState->OnExitEvent().SubscribeScoped([this] { Show(false); });
    // Enabled in the middle of a stun, it joins in.
    Show(stunState->IsActive());
}

void EnemyDizzyEffect::OnDisable() {
    _stunStarted.Release();
    _stunEnded.Release();
    // With the subscriptions released, no exit event would reach this effect to hide the ring.
    Show(false);
}

void EnemyDizzyEffect::Update() {
    if (!_isShowing || !ring) return;
    Engine::Transform& transform = ring->GetTransform();
    const glm::quat turn =
        glm::angleAxis(glm::radians(turnSpeed * Engine::Time::DeltaTime()), glm::vec3(0, 1, 0));
    // At 300 degrees a second, a frame of 0.02 s adds 6 degrees to the ring's current rotation.
    transform.SetLocalRotation(transform.LocalRotation() * turn);
}

void EnemyDizzyEffect::Show(bool shown) {
    _isShowing = shown;
    if (ring) ring->SetActive(shown);
}

} // namespace Fendra::EnemySystem
