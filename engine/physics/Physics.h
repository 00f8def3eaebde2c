#pragma once
// Questions about the colliders of the running runtime, character controllers included. Results come
// in the order the colliders were enabled. A query about a point that is not a number, or with a
// radius below zero or not a number, finds nothing.

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace Engine {

class Physics {
public:
    // Whether any collider touches or overlaps the sphere.
    static bool CheckSphere(const glm::vec3& center, float radius, LayerMask mask = LayerMask::Everything(),
                            TriggerQuery triggers = TriggerQuery::Ignore);

    // Every collider touching or overlapping the sphere. The view stays valid until the next such call.
    static std::span<Collider* const> OverlapSphere(const glm::vec3& center, float radius,
                                                    LayerMask mask = LayerMask::Everything(),
                                                    TriggerQuery triggers = TriggerQuery::Ignore);
    // The same into `results`, emptied first, which allocates only to grow; returns how many.
    static std::size_t OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& results,
                                     LayerMask mask = LayerMask::Everything(),
                                     TriggerQuery triggers = TriggerQuery::Ignore);
};

} // namespace Engine
