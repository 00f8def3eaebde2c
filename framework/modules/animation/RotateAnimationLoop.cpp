/*
 * Turns the sine base's swing into a rotation on top of the one captured in Awake.
 */
#include "framework/modules/animation/RotateAnimationLoop.h"

#include "engine/core/Transform.h"

namespace Vantor::Modules::AnimationSystem {

void RotateAnimationLoop::Awake() {
    const Engine::Transform& transform = GetTransform();
    _startRot = local ? transform.LocalRotation() : transform.Rotation();
}

void RotateAnimationLoop::Apply(const glm::vec3& swing) {
    // Multiplying on the right swings about the start rotation's own axes; with the factors
    // swapped it would use the parent's or world's axes.
    const glm::quat rotation = _startRot * glm::quat(glm::radians(swing));
    Engine::Transform& transform = GetTransform();
    if (local) {
        transform.SetLocalRotation(rotation);
    } else {
        transform.SetRotation(rotation);
    }
}

} // namespace Vantor::Modules::AnimationSystem
