#pragma once
// How far a capsule can travel in a straight line before it reaches a shape.

#include "engine/physics/ShapeDistance.h"

#include <optional>

namespace Engine {

struct SweepHit {
    // Of the displacement, 0 to 1, travelled before the contact.
    float fraction = 0.0f;
    // At the capsule's place of contact.
    Separation contact;
};

// The first place along `displacement` at which the capsule comes within `contactOffset` of the
// shape while closing on it; none when it never does. A capsule already that close and moving closer
// hits at once; one moving away or alongside passes.
std::optional<SweepHit> SweepCapsule(const CapsuleShape& capsule, const glm::vec3& displacement,
                                     const ColliderShape& shape, float contactOffset);

} // namespace Engine
