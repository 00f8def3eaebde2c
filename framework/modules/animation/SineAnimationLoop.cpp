/*
 * Advances the timer each frame and hands the derived loops one swing to apply.
 */
#include "framework/modules/animation/SineAnimationLoop.h"

#include "engine/time/Time.h"

#include <cmath>

namespace Vantor::Modules::AnimationSystem {

void SineAnimationLoop::OnEnable() {
    if (resetOnEnable) _timer = 0.0f;
}

void SineAnimationLoop::Update() {
    _timer += timeIndependent ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    const float wave = std::sin(_timer * speed);
    // One wave serves all three axes: magnitudes 1, 2, 0 at wave 0.5 give 0.5, 1, 0.
    Apply(glm::vec3(magnitudeX, magnitudeY, magnitudeZ) * wave);
}

} // namespace Vantor::Modules::AnimationSystem
