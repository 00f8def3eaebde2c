#pragma once
// Throws out a burst from a particle system where the player plays: at the position given to Play, or
// at the player. The particles themselves move with the game's time, as every particle does.

#include "engine/core/Object.h"
#include "engine/feedback/FeedbackEffect.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {

struct ParticleEffectSettings {
    ParticleSystem* system = nullptr;
    // Count, colour, speed, lifetime, gravity and size; its position is replaced by where the player plays.
    ParticleBurst burst{};
};

class ParticleEffect final : public FeedbackEffect {
public:
    explicit ParticleEffect(const ParticleEffectSettings& settings = {})
        : _system(settings.system), _burst(settings.burst) {}

    float Duration() const override { return 0.0f; }
    void Begin(const FeedbackContext& context) override;

private:
    WeakRef<ParticleSystem> _system;
    ParticleBurst _burst;
};

} // namespace Engine
