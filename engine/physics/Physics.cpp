#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeDistance.h"

#include <cmath>

namespace Engine {
namespace {

bool IsUsableSphere(const glm::vec3& center, float radius) {
    return std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(center.z) && radius >= 0.0f;
}

bool Overlaps(const SphereShape& sphere, const ColliderShape& shape) {
    return MayReach(shape, sphere) &&
           Separate(CapsuleShape{sphere.center, sphere.center, sphere.radius}, shape).distance <= 0.0f;
}

// Calls `found` with each matching collider the sphere reaches, in the order they were enabled.
template <class Found>
void VisitOverlaps(const glm::vec3& center, float radius, LayerMask mask, TriggerQuery triggers,
                   Found&& found) {
    if (!IsUsableSphere(center, radius)) return;
    const SphereShape sphere{center, radius};
    for (Collider* collider : PhysicsWorld::Current().Near(sphere)) {
        if (!collider->Matches(mask, triggers) || !Overlaps(sphere, collider->WorldShape())) continue;
        found(*collider);
    }
}

} // namespace

bool Physics::CheckSphere(const glm::vec3& center, float radius, LayerMask mask, TriggerQuery triggers) {
    if (!IsUsableSphere(center, radius)) return false;
    struct Query {
        SphereShape sphere;
        LayerMask mask;
        TriggerQuery triggers;
    } const query{{center, radius}, mask, triggers};
    // One reference captured, so that the call keeps its handler without allocating.
    return PhysicsWorld::Current().AnyNear(query.sphere, [&query](Collider& collider) {
        return collider.Matches(query.mask, query.triggers) && Overlaps(query.sphere, collider.WorldShape());
    });
}

std::span<Collider* const> Physics::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                                  TriggerQuery triggers) {
    std::vector<Collider*>& results = PhysicsWorld::Current().QueryBuffer();
    OverlapSphere(center, radius, results, mask, triggers);
    return results;
}

std::size_t Physics::OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& results,
                                   LayerMask mask, TriggerQuery triggers) {
    results.clear();
    VisitOverlaps(center, radius, mask, triggers, [&](Collider& collider) { results.push_back(&collider); });
    return results.size();
}

} // namespace Engine
