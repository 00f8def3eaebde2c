#pragma once
// The warning before the enemy's punch: glows on its fists, shown from Play until Stop, and a burst of
// sparks at each glow as it lights.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace Fendra::EnemySystem {

class EnemyWarningEffect final : public Engine::Component {
public:
    // Hidden until Play.
    std::vector<Engine::GameObject*> glows;
    Engine::ParticleSystem* particles = nullptr;
    Engine::ParticleBurst burst;

    bool IsPlaying() const { return _isPlaying; }
    void Play();
    void Stop();

    void Awake() override;

private:
    void Show(bool shown);

    bool _isPlaying = false;
};

} // namespace Fendra::EnemySystem
