#pragma once
// The world-space shapes colliders and queries are made of. A sphere is a capsule whose two ends meet,
// so one set of distance routines serves spheres, capsules and controllers alike.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <variant>

namespace Engine {

struct SphereShape {
    glm::vec3 center{0.0f};
    float radius = 0.0f;
};

// Every point within `radius` of the segment from `start` to `end`.
struct CapsuleShape {
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    float radius = 0.0f;
};

struct BoxShape {
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents{0.0f};
};

// The solid half-space below the plane of points p with dot(normal, p) == offset.
struct PlaneShape {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float offset = 0.0f;
};

using ColliderShape = std::variant<SphereShape, CapsuleShape, BoxShape, PlaneShape>;

// A capsule `height` long from end to end (its rounded ends included) along the unit `axis`; one
// shorter than its width is a sphere.
inline CapsuleShape CapsuleAlong(const glm::vec3& center, const glm::vec3& axis, float height, float radius) {
    const float halfSegment = height * 0.5f > radius ? height * 0.5f - radius : 0.0f;
    return {center - axis * halfSegment, center + axis * halfSegment, radius};
}

} // namespace Engine
