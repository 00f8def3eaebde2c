#pragma once
// CapsuleCollider: a cylinder with rounded ends along one of the object's local axes. The height runs
// from end to end, the rounded ends included.

#include "engine/physics/Collider.h"

namespace Engine {

enum class CapsuleDirection { X, Y, Z };

class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f,
                             CapsuleDirection direction = CapsuleDirection::Y,
                             const glm::vec3& center = glm::vec3(0.0f))
        : _center(center), _radius(radius), _height(height), _direction(direction) {}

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
    float Height() const { return _height; }
    void SetHeight(float height) {
        _height = height;
        ShapeChanged();
    }
    CapsuleDirection Direction() const { return _direction; }
    void SetDirection(CapsuleDirection direction) {
        _direction = direction;
        ShapeChanged();
    }

private:
    ColliderShape ComputeWorldShape() const override;

    glm::vec3 _center;
    float _radius;
    float _height;
    CapsuleDirection _direction;
};

} // namespace Engine
