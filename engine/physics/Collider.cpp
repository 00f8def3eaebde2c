/*
 * Caches a collider's world shape and keeps the physics world informed of changes. Transform moves
 * and setters end in ShapeChanged, which only marks the shape stale; WorldShape recomputes it when
 * next asked. Enabling starts watching the transform and joins the world, and disabling undoes
 * both.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

int Collider::Layer() const { return GetGameObject().Layer(); }

bool Collider::Matches(LayerMask mask, TriggerQuery triggers) const {
    if (!IsActiveAndEnabled() || IsDestroying()) return false;
    if (_isTrigger && triggers == TriggerQuery::Ignore) return false;
    if (!mask.Contains(Layer())) return false;
    // Starts at the collider's own object, so a destroy begun on any ancestor rules it out too.
    for (const GameObject* object = &GetGameObject(); object; object = object->Parent()) {
        if (object->IsDestroying()) return false;
    }
    return true;
}

const ColliderShape& Collider::WorldShape() const {
    // Out of the world the transform is not watched, so the shape is worked out afresh each time.
    if (_shapeStale || _broadPhase.enableOrder == 0) {
        _worldShape = ComputeWorldShape();
        _shapeStale = false;
    }
    return _worldShape;
}

void Collider::ShapeChanged() {
    _shapeStale = true;
    if (_broadPhase.enableOrder != 0) PhysicsWorld::Current().Moved(*this);
}

void Collider::OnEnable() {
    GetTransform().AddObserver(*this);
    // Moves made while disabled went unobserved, so the cached shape is dropped before the world
    // takes the collider in.
    _shapeStale = true;
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    GetTransform().RemoveObserver(*this);
    PhysicsWorld::Current().Remove(*this);
}

Collider::WorldPose Collider::GetWorldPose() const {
    const Transform& transform = GetTransform();
    return {transform.Position(), transform.Rotation(), transform.LossyScale()};
}

} // namespace Engine
