#pragma once
// Swings its object's position around where it was created, in the parent's space when `local`, else
// in world space. With randomStart, each enabling starts the wave somewhere in its first second.

#include "framework/modules/animation/SineAnimationLoop.h"

namespace Vantor::Modules::AnimationSystem {

class MoveAnimationLoop final : public SineAnimationLoop {
public:
    bool randomStart = false;
    bool local = true;

    void Awake() override;
    void OnEnable() override;

protected:
    void Apply(const glm::vec3& swing) override;

private:
    glm::vec3 _startPos{0.0f};
};

} // namespace Vantor::Modules::AnimationSystem
