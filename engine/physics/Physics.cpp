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

// Calls `found` with each matching collider the sphere reaches until it returns true.
template <class Found>
void VisitOverlaps(const glm::vec3& center, float radius, LayerMask mask, TriggerQuery triggers,
                   Found&& found) {
    if (!IsUsableSphere(center, radius)) return;
    const SphereShape sphere{center, radius};
    for (Collider* collider : PhysicsWorld::Current().Near(sphere)) {
        if (!collider->Matches(mask, triggers) || !Overlaps(sphere, collider->WorldShape())) continue;
        if (found(*collider)) return;
    }
}

} // namespace

bool Physics::CheckSphere(const glm::vec3& center, float radius, LayerMask mask, TriggerQuery triggers) {
    bool any = false;
    VisitOverlaps(center, radius, mask, triggers, [&](Collider&) { return any = true; });
    return any;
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
    VisitOverlaps(center, radius, mask, triggers, [&](Collider& collider) {
        results.push_back(&collider);
        return false;
    });
    return results.size();
}

} // namespace Engine
