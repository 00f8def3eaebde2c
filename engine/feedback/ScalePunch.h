#pragma once
// Punches a transform's local scale (PunchLocalScale): it swells towards the punch, swings back and
// forth and settles, and ends on exactly the scale it had when the punch began, even when cut short.
//
// Two punches on one transform at once fight over its scale, as any two tweens of one property do:
// give each transform one punch at a time.

#include "engine/EngineFwd.h"
#include "engine/core/Object.h"
#include "engine/feedback/FeedbackEffect.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

namespace Engine {

struct ScalePunchSettings {
    // Whose scale is punched; the player's own object when none is given.
    GameObject* target = nullptr;
    // Added to the scale at the height of the first swing.
    glm::vec3 punch{0.2f};
    float duration = 0.3f;
    // See Punch.h.
    int vibrato = 10;
    float elasticity = 1.0f;
};

class ScalePunch final : public FeedbackEffect {
public:
    explicit ScalePunch(const ScalePunchSettings& settings = {});

    float Duration() const override { return _duration; }
    void Begin(const FeedbackContext& context) override;
    void End() override;

private:
    WeakRef<GameObject> _target;
    // A punch given a target that is gone since punches nothing, rather than the player in its place.
    bool _targetGiven;
    glm::vec3 _punch;
    float _duration;
    int _vibrato;
    float _elasticity;
    WeakRef<GameObject> _punched;
    glm::vec3 _restScale{1.0f};
    Tween _tween;
};

} // namespace Engine
