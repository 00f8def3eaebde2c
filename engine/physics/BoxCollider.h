#pragma once
// BoxCollider: a box around a point given in the object's local space, turned with the object.

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0f), const glm::vec3& center = glm::vec3(0.0f))
        : _center(center), _size(size) {}

    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center) {
        _center = center;
        ShapeChanged();
    }
    // The full length of each side, before scale.
    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size) {
        _size = size;
        ShapeChanged();
    }

private:
    ColliderShape ComputeWorldShape() const override;

    glm::vec3 _center;
    glm::vec3 _size;
};

} // namespace Engine
