#pragma once
// Collider: a solid shape, placed by its object's transform, that character controllers bump into and
// the physics queries find. It counts while it is enabled on an active object; from the moment it or
// its object is destroyed it counts no more, even before it is gone at the end of the frame. Its
// layer is its object's.
//
// Scale, as each kind applies it (negative scales count by their size):
//   sphere      radius times the largest of the three scales
//   capsule     height times the scale along its axis, radius times the larger of the other two
//   box         each side times the scale along it, exactly
//   plane       none; the plane is infinite
//   controller  as an upright capsule: height by the y scale, radius by the larger of x and z
// A centre is placed through the whole transform. Under rotated parents with non-uniform scale the
// shapes are only approximate: a sphere stays a sphere and a box stays a box.

#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/LayerMask.h"

#include <cstdint>

namespace Engine {

// Whether a query finds colliders marked as triggers.
enum class TriggerQuery { Ignore, Include };

class Collider : public Component, private ITransformObserver {
public:
    // A trigger marks a region: controllers pass through it and queries find it only when asked.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    int Layer() const;

    // The shape in world space, from the transform as it is now. Kept until the transform or the
    // shape's own settings change.
    const ColliderShape& WorldShape() const;

    // Live, not being destroyed, on a layer of the mask and, if a trigger, asked for.
    bool Matches(LayerMask mask, TriggerQuery triggers) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual ColliderShape ComputeWorldShape() const = 0;
    // Each setter of a shape's size or placement calls this.
    void ShapeChanged();

    // The transform's world position, rotation and scale, read once for building a shape.
    struct WorldPose {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale; // signed: a mirrored object mirrors its shape's centre

        glm::vec3 Point(const glm::vec3& local) const { return position + rotation * (scale * local); }
    };
    WorldPose GetWorldPose() const;

private:
    friend class PhysicsWorld;

    void OnTransformChanged() override { ShapeChanged(); }

    mutable ColliderShape _worldShape;
    mutable bool _shapeStale = true;
    bool _isTrigger = false;
    // The world's bookkeeping while the collider is in it.
    struct BroadPhaseEntry {
        void* leaf = nullptr;          // its node in the bounds tree; none when unbounded
        std::uint64_t enableOrder = 0; // queries answer in the order colliders were enabled
        bool queued = false;           // waiting for its bounds to be brought up to date
    } _broadPhase;
};

} // namespace Engine
