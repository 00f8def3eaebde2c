#include "engine/physics/PlaneCollider.h"

#include <glm/geometric.hpp>

namespace Engine {

ColliderShape PlaneCollider::ComputeWorldShape() const {
    const WorldPose pose = GetWorldPose();
    const glm::vec3 normal = glm::normalize(pose.rotation * glm::vec3(0.0f, 1.0f, 0.0f));
    return PlaneShape{normal, glm::dot(normal, pose.position)};
}

} // namespace Engine
