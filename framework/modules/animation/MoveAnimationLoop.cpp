/*
 * Adds the sine base's swing to a position captured once in Awake, so the frames' offsets do not
 * add up.
 */
#include "framework/modules/animation/MoveAnimationLoop.h"

#include "engine/core/Transform.h"
#include "engine/random/Random.h"

namespace Vantor::Modules::AnimationSystem {

void MoveAnimationLoop::Awake() {
    const Engine::Transform& transform = GetTransform();
    _startPos = local ? transform.LocalPosition() : transform.Position();
}

void MoveAnimationLoop::OnEnable() {
    SineAnimationLoop::OnEnable();
    // Must follow the base call, which sets the timer to 0 when resetOnEnable and would wipe out
    // the random start.
    if (randomStart) SetTimer(Engine::Random::Value());
}

void MoveAnimationLoop::Apply(const glm::vec3& swing) {
    Engine::Transform& transform = GetTransform();
    if (local) {
        transform.SetLocalPosition(_startPos + swing);
    } else {
        transform.SetPosition(_startPos + swing);
    }
}

} // namespace Vantor::Modules::AnimationSystem
