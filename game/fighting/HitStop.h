#pragma once
// A feedback effect that holds the fight for a few frames through the scene's FightTime, so that a
// punch that lands is felt. Over at once; nothing without a FightTime.

#include "engine/feedback/FeedbackEffect.h"

namespace Fendra::FightingSystem {

class HitStop final : public Engine::FeedbackEffect {
public:
    explicit HitStop(float realSeconds = 0.06f) : _realSeconds(realSeconds) {}

    float Duration() const override { return 0.0f; }
    void Begin(const Engine::FeedbackContext& context) override;

private:
    float _realSeconds;
};

} // namespace Fendra::FightingSystem
