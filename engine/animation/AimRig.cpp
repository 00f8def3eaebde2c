/*
 * Takes the direction from the bone to its target, pulls it back to the angle limit around the
 * object's facing, and slerps the bone's current rotation towards it by the weight.
 */
#include "engine/animation/AimRig.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

namespace Engine {

void AimRig::LateUpdate() {
    if (!bone || !target) return;
    const glm::vec3 toTarget = target->Position() - bone->Position();
    // Within 0.00001 units there is no usable direction to normalize.
    if (glm::dot(toTarget, toTarget) < 1e-10f) return;
    const glm::vec3 facing = GetTransform().Forward();
    glm::vec3 look = glm::normalize(toTarget);
    const float angle = std::acos(std::clamp(glm::dot(facing, look), -1.0f, 1.0f));
    const float limit = glm::radians(std::clamp(maxAngle, 0.0f, 180.0f));
    if (angle > limit) {
        // Turned from the facing towards the target only as far as the limit allows.
        const glm::vec3 side = look - facing * glm::dot(facing, look);
        const float sideLength = glm::length(side);
        // A target straight behind has no sideways part, so the turn goes right.
        const glm::vec3 across = sideLength > 1e-6f ? side / sideLength : GetTransform().Right();
        look = facing * std::cos(limit) + across * std::sin(limit);
    }
    // A nearly vertical look would be parallel to the world's up.
    const glm::vec3 up = std::abs(look.y) > 0.999f ? GetTransform().Forward() : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::quat aimed = glm::quatLookAtLH(look, up);
    bone->SetRotation(glm::slerp(bone->Rotation(), aimed, std::clamp(weight, 0.0f, 1.0f)));
}

} // namespace Engine
