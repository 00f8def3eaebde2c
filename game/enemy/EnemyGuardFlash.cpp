/*
 * Drives the shield's scale and opacity through one flash. The constructor records the rest scale
 * and opacities, so it must run while the shield still has them; Begin shows it, Step turns
 * elapsed seconds into progress for Show, and End puts the recorded values back.
 */
#include "game/enemy/EnemyGuardFlash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace Fendra::EnemySystem {

EnemyGuardFlash::EnemyGuardFlash(const GuardFlashSettings& settings)
    : _shield(settings.shield), _duration(std::max(settings.duration, 0.0f)),
      _startScale(settings.startScale), _endScale(settings.endScale) {
    Engine::GameObject* shield = _shield.Get();
    if (!shield) return;
    _restScale = shield->GetTransform().LocalScale();
    for (Engine::MeshRenderer* part : shield->GetComponentsInChildren<Engine::MeshRenderer>(true))
        _parts.emplace_back(part, part->GetMaterial().opacity);
}

void EnemyGuardFlash::Begin(const Engine::FeedbackContext&) {
    Engine::GameObject* shield = _shield.Get();
    if (!shield) return;
    shield->SetActive(true);
    Show(0.0f);
}

void EnemyGuardFlash::Step(float seconds) {
    // A zero duration goes straight to the end of the flash instead of dividing by zero.
    Show(_duration > 0.0f ? std::min(seconds / _duration, 1.0f) : 1.0f);
}

void EnemyGuardFlash::End() {
    // The part pointers are plain ones, so they are used only once the weak reference shows that
    // the shield still exists.
    Engine::GameObject* shield = _shield.Get();
    if (!shield) return;
    for (auto& [part, opacity] : _parts) part->GetMaterial().opacity = opacity;
    shield->GetTransform().SetLocalScale(_restScale);
    shield->SetActive(false);
}

void EnemyGuardFlash::Show(float progress) {
    Engine::GameObject* shield = _shield.Get();
    if (!shield) return;
    // Out fast and settling, bright at once and fading as it goes: a flash rather than a pulse.
    const float eased = 1.0f - (1.0f - progress) * (1.0f - progress);
    shield->GetTransform().SetLocalScale(_restScale * (_startScale + (_endScale - _startScale) * eased));
    const float fade = (1.0f - progress) * (1.0f - progress);
    // Scaled from the recorded opacity, not the current one, so the fade does not compound from
    // step to step. At progress 0.5 a quarter of it is left.
    for (auto& [part, opacity] : _parts) part->GetMaterial().opacity = opacity * fade;
}

} // namespace Fendra::EnemySystem
