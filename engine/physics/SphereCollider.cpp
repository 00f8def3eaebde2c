#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <glm/common.hpp>

namespace Engine {

ColliderShape SphereCollider::ComputeWorldShape() const {
    const WorldPose pose = GetWorldPose();
    const glm::vec3 size = glm::abs(pose.scale);
    return SphereShape{pose.Point(_center), std::max(_radius, 0.0f) * std::max({size.x, size.y, size.z})};
}

} // namespace Engine
