#pragma once
// Base of the endless sine loops: each frame the timer advances by the frame's time (real time when
// timeIndependent, else scaled game time, so a time scale of 0 stops the loop) and the loop applies
// magnitude × sin(timer × speed) on each axis to the value its object had when the loop was created.
// The timer starts again at 0 on each enabling when resetOnEnable; otherwise it carries on.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace Vantor::Modules::AnimationSystem {

class SineAnimationLoop : public Engine::Component {
public:
    float magnitudeX = 1.0f;
    float magnitudeY = 1.0f;
    float magnitudeZ = 1.0f;
    // Angular frequency, in radians per second: the default swings once every 2π ÷ 5 ≈ 1.257 s.
    float speed = 5.0f;
    bool resetOnEnable = true;
    bool timeIndependent = false;

    void OnEnable() override;
    void Update() final;

protected:
    // Writes the start value moved by this frame's swing (the magnitudes times the sine).
    virtual void Apply(const glm::vec3& swing) = 0;
    void SetTimer(float seconds) { _timer = seconds; }

private:
    float _timer = 0.0f;
};

} // namespace Vantor::Modules::AnimationSystem
