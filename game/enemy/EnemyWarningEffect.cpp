#include "game/enemy/EnemyWarningEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Fendra::EnemySystem {

void EnemyWarningEffect::Awake() { Show(false); }

void EnemyWarningEffect::Play() {
    if (_isPlaying) return;
    _isPlaying = true;
    Show(true);
    if (!particles) return;
    for (Engine::GameObject* glow : glows) {
        if (!glow) continue;
        Engine::ParticleBurst at = burst;
        at.position = glow->GetTransform().Position();
        particles->Emit(at);
    }
}

void EnemyWarningEffect::Stop() {
    if (!_isPlaying) return;
    _isPlaying = false;
    Show(false);
}

void EnemyWarningEffect::Show(bool shown) {
    for (Engine::GameObject* glow : glows) {
        if (glow) glow->SetActive(shown);
    }
}

} // namespace Fendra::EnemySystem
