#pragma once
// Swings its object's rotation around the one it was created with, by the swing's Euler degrees
// applied in that start frame; the parent's space when `local`, else world space.

#include "framework/modules/animation/SineAnimationLoop.h"

#include <glm/gtc/quaternion.hpp>

namespace Vantor::Modules::AnimationSystem {

class RotateAnimationLoop final : public SineAnimationLoop {
public:
    bool local = true;

    void Awake() override;

protected:
    void Apply(const glm::vec3& swing) override;

private:
    glm::quat _startRot{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Vantor::Modules::AnimationSystem
