#pragma once
// SphereCollider: a ball around a point given in the object's local space.

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, const glm::vec3& center = glm::vec3(0.0f))
        : _center(center), _radius(radius) {}

    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center) {
        _center = center;
        ShapeChanged();
    }
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        ShapeChanged();
    }

private:
    ColliderShape ComputeWorldShape() const override;

    glm::vec3 _center;
    float _radius;
};

} // namespace Engine
