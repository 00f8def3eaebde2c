#pragma once
// CharacterController: an upright capsule that game code moves by hand, once a frame, with Move. The
// capsule slides along what it runs into (colliders on the layers of its collision mask and other
// controllers) instead of passing through, however long the move, and rests `skinWidth` clear of
// surfaces so that the next move starts free of them. It is also a collider: other controllers bump
// into it and queries find it. It ignores triggers and the colliders of its own object and the
// objects below it (a fighter's hit boxes).
//
// The position comes from the transform at every Move, so setting the transform's position teleports.
// Grounding, the flags and the velocity describe the last Move: a character that should stay grounded
// moves down (its gravity) every frame.

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/ControllerColliderHit.h"

namespace Engine {

class CharacterController final : public Collider {
public:
    explicit CharacterController(float radius = 0.5f, float height = 2.0f,
                                 const glm::vec3& center = glm::vec3(0.0f))
        : _center(center), _radius(radius), _height(height) {}

    // The capsule's centre in the object's local space; its axis stays upright whatever the rotation.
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
    // From end to end, the rounded ends included.
    float Height() const { return _height; }
    void SetHeight(float height) {
        _height = height;
        ShapeChanged();
    }
    // The gap kept to surfaces; anything within it counts as touching.
    float SkinWidth() const { return _skinWidth; }
    void SetSkinWidth(float width) { _skinWidth = width; }
    // The steepest ground, in degrees from level, the controller stands on and walks up; steeper
    // ground is a wall to it.
    float SlopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
    // The layers whose colliders block it.
    LayerMask CollisionMask() const { return _collisionMask; }
    void SetCollisionMask(LayerMask mask) { _collisionMask = mask; }

    // Moves by `displacement` in world space as far as the obstacles allow, sliding along them, and
    // says where the capsule was touched. A controller starting inside something is pushed out first.
    // Each contact is told, as it happens, to the object's hit handlers (ControllerColliderHit.h).
    // A disabled controller, and a displacement that is not a number, do not move and change nothing.
    CollisionFlags Move(const glm::vec3& displacement);

    // Touched walkable ground during the last Move.
    bool IsGrounded() const { return HasFlag(_flags, CollisionFlags::Below); }
    CollisionFlags Flags() const { return _flags; }
    // The distance the last Move really went, over that frame's delta time (zero when no time passed).
    const glm::vec3& Velocity() const { return _velocity; }

    const CapsuleShape& WorldCapsule() const { return std::get<CapsuleShape>(WorldShape()); }

protected:
    ColliderShape ComputeWorldShape() const override;

private:
    glm::vec3 _center;
    float _radius;
    float _height;
    float _skinWidth = 0.02f;
    float _slopeLimit = 45.0f;
    LayerMask _collisionMask = LayerMask::Everything();
    CollisionFlags _flags = CollisionFlags::None;
    glm::vec3 _velocity{0.0f};
};

} // namespace Engine
