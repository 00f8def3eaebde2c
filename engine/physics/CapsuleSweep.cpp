#include "engine/physics/CapsuleSweep.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace Engine {
namespace {

// Near enough to count as touching: far below anything a player could see.
constexpr float GapTolerance = 1e-4f;
// A move closing on a surface more slowly than this, per unit of its length, runs alongside it.
constexpr float MinClosingRate = 1e-4f;
constexpr int MaxSteps = 24;

} // namespace

std::optional<SweepHit> SweepCapsule(const CapsuleShape& capsule, const glm::vec3& displacement,
                                     const ColliderShape& shape, float contactOffset) {
    const float length = glm::length(displacement);
    if (!(length > 0.0f)) return std::nullopt;
    // The distance between two convex shapes is convex in the translation between them, so a step to
    // where the gap's tangent reaches zero never passes the contact: each step is safe, and near the
    // contact they converge fast. A gap that stops closing never closes later.
    float fraction = 0.0f;
    for (int step = 1;; ++step) {
        const glm::vec3 travelled = displacement * fraction;
        const Separation contact =
            Separate({capsule.start + travelled, capsule.end + travelled, capsule.radius}, shape);
        const float gap = contact.distance - contactOffset;
        const float closing = -glm::dot(displacement, contact.normal);
        if (!std::isfinite(gap) || !std::isfinite(closing)) return std::nullopt;
        if (closing <= MinClosingRate * length) return std::nullopt;
        // Out of steps, the place reached is still short of the contact: stopping there is safe.
        if (gap <= GapTolerance || step == MaxSteps) return SweepHit{fraction, contact};
        fraction += gap / closing;
        if (fraction >= 1.0f) return std::nullopt;
    }
}

} // namespace Engine
