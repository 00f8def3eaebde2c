/*
 * Turns size and scale into half extents: side 2 at scale -3 gives 3.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

namespace Engine {

ColliderShape BoxCollider::ComputeWorldShape() const {
    const WorldPose pose = GetWorldPose();
    return BoxShape{pose.Point(_center), pose.rotation, glm::abs(_size * pose.scale) * 0.5f};
}

} // namespace Engine
