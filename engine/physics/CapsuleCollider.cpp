/*
 * Builds the world capsule from local settings, taking negative heights and radii as zero.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <glm/common.hpp>

namespace Engine {

ColliderShape CapsuleCollider::ComputeWorldShape() const {
    const WorldPose pose = GetWorldPose();
    const glm::vec3 size = glm::abs(pose.scale);
    const int along = static_cast<int>(_direction);
    glm::vec3 axis(0.0f);
    axis[along] = 1.0f;
    // The two axes other than `along`: for Z (2), (2+1)%3 = 0 and (2+2)%3 = 1.
    const float across = std::max(size[(along + 1) % 3], size[(along + 2) % 3]);
    return CapsuleAlong(pose.Point(_center), pose.rotation * axis, std::max(_height, 0.0f) * size[along],
                        std::max(_radius, 0.0f) * across);
}

} // namespace Engine
