#pragma once
// Ragdoll: the bones of a character as rigid bodies, jointed with limits, that take over from the
// animation when the character is killed and fall limp under gravity onto the floors (the enabled
// plane colliders) until they come to rest.
//
// While the character lives its animation moves the bones and the ragdoll only waits. Kill() hands
// the bones to physics at once, as they stand; in the ragdoll's next update (the physics step after
// LateUpdate) OnDeath is raised, once, before the first step: listeners may push bodies then (a head
// thrown back). From then on every update places the bones where their bodies are, whatever an
// animation still playing did to them meanwhile.
//
// The bodies are made from `bones` when first needed (Kill or Muscles): set `bones` before that.
// Everything goes with the component: a scene unloaded mid-fall leaves nothing behind.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/physics/ColliderShape.h"
#include "engine/ragdoll/RagdollBone.h"

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace Engine {

// The rigid body of one muscle, by value; reads as still and ignores pushes once its ragdoll is gone.
class RagdollRigidbody {
public:
    RagdollRigidbody(Ragdoll* ragdoll, int body);

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 Position() const;

private:
    WeakRef<Ragdoll> _ragdoll;
    int _body;
};

// One bone's body and the group it belongs to.
class RagdollMuscle {
public:
    RagdollMuscle(Ragdoll* ragdoll, int body, MuscleGroup group) : _rigidbody(ragdoll, body), _group(group) {}

    MuscleGroup Group() const { return _group; }
    RagdollRigidbody Rigidbody() const { return _rigidbody; }

private:
    RagdollRigidbody _rigidbody;
    MuscleGroup _group;
};

class Ragdoll final : public Component {
public:
    Ragdoll();
    ~Ragdoll() override;

    // Editor-set: parents before children.
    std::vector<RagdollBone> bones;

    // Raised once, in the ragdoll's update after Kill.
    Event<> OnDeath;

    // The body goes limp; later calls change nothing.
    void Kill();
    bool IsKilled() const { return _killed; }
    // OnDeath has been raised.
    bool IsDead() const { return _deathReported; }
    // Killed, and every body has been almost still for a moment.
    bool IsResting() const;

    // The muscles of one group, or of all, in the order of `bones` (bones not found have none).
    std::vector<RagdollMuscle> Muscles(MuscleGroup group);
    std::vector<RagdollMuscle> Muscles();

    // The ragdoll's update, once a frame after LateUpdate: `steps` physics steps of `stepTime` each.
    void PhysicsUpdate(int steps, float stepTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RagdollRigidbody;

    struct BoneBody {
        WeakRef<GameObject> bone;
        int body;
        MuscleGroup group;
    };

    void Build();
    void PlaceBodiesAtBones();
    void PlaceBonesAtBodies();
    void FollowFloors();

    std::unique_ptr<RagdollSimulation> _simulation;
    std::vector<BoneBody> _bodies;
    std::vector<PlaneShape> _floors;
    bool _killed = false;
    bool _deathReported = false;
};

} // namespace Engine
