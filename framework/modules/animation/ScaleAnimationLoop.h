#pragma once
// Swings its object's local scale around the one it was created with.

#include "framework/modules/animation/SineAnimationLoop.h"

namespace Vantor::Modules::AnimationSystem {

class ScaleAnimationLoop final : public SineAnimationLoop {
public:
    void Awake() override;

protected:
    void Apply(const glm::vec3& swing) override;

private:
    glm::vec3 _startScale{1.0f};
};

} // namespace Vantor::Modules::AnimationSystem
