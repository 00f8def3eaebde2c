#pragma once
// Distances between a capsule and any collider shape: the one question both the queries and the
// character controller ask.

#include "engine/physics/ColliderShape.h"

#include <optional>

namespace Engine {

struct Separation {
    // Between the two surfaces. Negative when they overlap: then it is minus how far the capsule must
    // move along `normal` to come free.
    float distance = 0.0f;
    // Unit length, pointing from the shape towards the capsule.
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    // The point of the shape's surface nearest the capsule.
    glm::vec3 point{0.0f};
};

Separation Separate(const CapsuleShape& capsule, const ColliderShape& shape);

// A sphere holding all of the shape; a plane, having no bounds, has none.
std::optional<SphereShape> BoundingSphere(const ColliderShape& shape);

// False when the shape surely stays out of the sphere: a cheap test before measuring distances.
bool MayReach(const ColliderShape& shape, const SphereShape& sphere);

} // namespace Engine
