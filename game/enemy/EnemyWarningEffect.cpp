/*
 * Lights the punching fist and moves its hand while a warning plays. Play picks the side and saves
 * the glove's material, Update pulses that material and sheds sparks, LateUpdate moves the hand,
 * and Stop restores the material. The chosen side has to stay the same from Play to Stop, because
 * Restore finds the glove through it.
 */
#include "game/enemy/EnemyWarningEffect.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

namespace Fendra::EnemySystem {

void EnemyWarningEffect::Play(bool rightHand) {
    // A second Play would save the glowing material as the one to restore.
    if (_isPlaying) return;
    _isPlaying = true;
    _rightHand = rightHand;
    _seconds = 0.0f;
    _sparkDebt = 0.0f;
    if (Engine::MeshRenderer* fist = Warned().fist) _restMaterial = fist->GetMaterial();
    EmitSparks(burst.count);
}

void EnemyWarningEffect::EmitSparks(int count) {
    Engine::MeshRenderer* fist = Warned().fist;
    if (!particles || !fist || count <= 0) return;
    // A copy, so that the configured burst keeps its own count and position.
    Engine::ParticleBurst at = burst;
    at.count = count;
    at.position = fist->GetTransform().Position();
    particles->Emit(at);
}

void EnemyWarningEffect::Stop() {
    if (!_isPlaying) return;
    _isPlaying = false;
    Restore();
}

void EnemyWarningEffect::OnDisable() { Stop(); }

void EnemyWarningEffect::Restore() {
    if (Engine::MeshRenderer* fist = Warned().fist) fist->SetMaterial(_restMaterial);
}

void EnemyWarningEffect::Update() {
    if (!_isPlaying) return;
    const float deltaTime = Engine::Time::DeltaTime();
    _seconds += deltaTime;
    _sparkDebt += sparksPerSecond * deltaTime;
    // Only whole sparks can be emitted; the fraction carries over. At 12 a second and 60 frames a
    // second, each frame adds 0.2, so a spark leaves about every fifth frame.
    const int sparks = static_cast<int>(_sparkDebt);
    _sparkDebt -= static_cast<float>(sparks);
    EmitSparks(sparks);
    Engine::MeshRenderer* fist = Warned().fist;
    if (!fist) return;
    // From the glove's own colour at the start, so that the warning lights rather than jumps.
    const float pulse = 0.5f - 0.5f * std::cos(glm::two_pi<float>() * pulsesPerSecond * _seconds);
    Engine::Material& material = fist->GetMaterial();
    material.color = glm::mix(_restMaterial.color, glowColor, 0.25f + 0.75f * pulse);
    material.rim = glm::mix(_restMaterial.rim, glowRim, pulse);
}

void EnemyWarningEffect::LateUpdate() {
    Engine::Transform* hand = _isPlaying ? Warned().hand : nullptr;
    if (!hand) return;
    const float x = std::clamp(_seconds / windupSeconds, 0.0f, 1.0f);
    // Eases out: halfway through the windup the hand is already three quarters of the way.
    const float eased = x * (2.0f - x);
    const glm::vec3 drawnBack{_rightHand ? windup.x : -windup.x, windup.y, windup.z};
    hand->SetLocalPosition(glm::mix(hand->LocalPosition(), drawnBack, eased));
}

} // namespace Fendra::EnemySystem
