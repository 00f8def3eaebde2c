#pragma once
// AimRig: turns a bone (a head) to look at a target, after the animation has posed it, so that a
// character keeps its eyes on whoever it faces. The look is held within `maxAngle` of the way the
// rig's object faces, and blended over the animated pose by `weight`. Switched off (disabled), it
// leaves the bone to the animation.

#include "engine/core/Component.h"

namespace Engine {

class AimRig final : public Component {
public:
    // Editor-set. Plain pointers: the bone and the target live in the rig's scene.
    Transform* bone = nullptr;
    Transform* target = nullptr;
    float weight = 1.0f;
    float maxAngle = 70.0f;

    void LateUpdate() override;
};

} // namespace Engine
