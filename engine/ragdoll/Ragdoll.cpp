/*
 * Turns a character's bones into physics bodies and copies poses between the two, one way at the
 * kill and the other way in every update that follows. Build fills _simulation and _bodies
 * together from `bones`; Kill copies the bones' poses into the bodies; PhysicsUpdate then raises
 * OnDeath, steps the simulation and writes the poses back. The number kept with each bone is the
 * body's index in the simulation, and muscles carry the same number, so it only means something
 * for the ragdoll that made it.
 */
#include "engine/ragdoll/Ragdoll.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ragdoll/RagdollSimulation.h"
#include "engine/ragdoll/RagdollSystem.h"
#include "engine/trace/Trace.h"
#include "engine/trace/TraceKinds.h"

#include <optional>

namespace Engine {
namespace {

BodyPose PoseOf(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }

} // namespace

const char* MuscleGroupName(MuscleGroup group) {
    switch (group) {
    case MuscleGroup::Head:
        return "Head";
    case MuscleGroup::Arms:
        return "Arms";
    case MuscleGroup::Legs:
        return "Legs";
    case MuscleGroup::Spine:
        return "Spine";
    }
    return "?";
}

RagdollRigidbody::RagdollRigidbody(Ragdoll* ragdoll, int body) : _ragdoll(ragdoll), _body(body) {}

glm::vec3 RagdollRigidbody::Velocity() const {
    const Ragdoll* ragdoll = _ragdoll.Get();
    // Muscles() builds the simulation before it hands out a muscle, so a live ragdoll reached
    // through one has a simulation to ask.
    return ragdoll ? ragdoll->_simulation->Velocity(_body) : glm::vec3(0.0f);
}

void RagdollRigidbody::SetVelocity(const glm::vec3& velocity) {
    if (Ragdoll* ragdoll = _ragdoll.Get()) ragdoll->_simulation->SetVelocity(_body, velocity);
}

glm::vec3 RagdollRigidbody::Position() const {
    const Ragdoll* ragdoll = _ragdoll.Get();
    return ragdoll ? ragdoll->_simulation->Pose(_body).position : glm::vec3(0.0f);
}

Ragdoll::Ragdoll() = default;

Ragdoll::~Ragdoll() = default;

void Ragdoll::OnEnable() { RagdollSystem::Current().Add(*this); }

void Ragdoll::OnDisable() { RagdollSystem::Current().Remove(*this); }

void Ragdoll::Build() {
    // The simulation's existence marks the build as done, even when no bone was found.
    if (_simulation) return;
    _simulation = std::make_unique<RagdollSimulation>();
    // Only bones that got a body are entered, so the children of a bone that was not found lose
    // their joint too.
    std::vector<std::pair<std::string, int>> built;
    for (const RagdollBone& bone : bones) {
        GameObject* object = GetGameObject().FindDescendant(bone.name);
        if (!object) {
            Debug::LogError("Ragdoll '" + Name() + "': no bone named '" + bone.name + "' below it");
            continue;
        }
        std::optional<int> parent;
        if (!bone.parent.empty()) {
            for (const auto& [name, body] : built) {
                // The search goes on after a match: of two earlier bones with the same name, the
                // later one becomes the parent.
                if (name == bone.parent) parent = body;
            }
            if (!parent) {
                Debug::LogError("Ragdoll '" + Name() + "': bone '" + bone.name + "' hangs from '" +
                                bone.parent + "', which is not a bone listed before it; it falls on its own");
            }
        }
        // The joint is framed from the poses at this moment, so the swing and twist limits are
        // measured from the stance the character has when Build runs, which may be well before
        // Kill.
        const int body = _simulation->AddBody(bone, PoseOf(object->GetTransform()), parent);
        built.emplace_back(bone.name, body);
        _bodies.push_back({object, body, bone.group});
    }
}

void Ragdoll::Kill() {
    if (_killed) return;
    Build();
    _killed = true;
    // Bodies made by an earlier Muscles call still stand where the bones were then, so the poses
    // are copied afresh.
    PlaceBodiesAtBones();
    if (Trace::Enabled()) TraceKinds::Ragdoll("killed", GetGameObject().Name());
}

bool Ragdoll::IsResting() const { return _killed && _simulation && _simulation->IsResting(); }

std::vector<RagdollMuscle> Ragdoll::Muscles(MuscleGroup group) {
    // Asking before Kill only creates the bodies; PhysicsUpdate does not step them until _killed
    // is set.
    Build();
    std::vector<RagdollMuscle> muscles;
    for (const BoneBody& body : _bodies) {
        if (body.group == group) muscles.emplace_back(this, body.body, body.group);
    }
    return muscles;
}

std::vector<RagdollMuscle> Ragdoll::Muscles() {
    Build();
    std::vector<RagdollMuscle> muscles;
    for (const BoneBody& body : _bodies) muscles.emplace_back(this, body.body, body.group);
    return muscles;
}

void Ragdoll::PhysicsUpdate(int steps, float stepTime) {
    if (!_killed) return;
    if (!_deathReported) {
        // Set before the listeners run, so they already see IsDead() as true and the event cannot
        // be raised a second time.
        _deathReported = true;
        if (Trace::Enabled()) TraceKinds::Ragdoll("died", GetGameObject().Name());
        const WeakRef<Ragdoll> self(this);
        OnDeath.Invoke();
        // A listener may destroy or disable this ragdoll. The weak reference is tested first,
        // because no member may be touched once the object is gone.
        if (!self || !IsActiveAndEnabled()) return;
    }
    // A frame too short for a step still raises OnDeath above and places the bones below.
    if (steps > 0) {
        FollowFloors();
        for (int step = 0; step < steps; ++step) _simulation->Step(stepTime);
    }
    // Every frame, stepped or not: an animation still playing poses the bones in between.
    PlaceBonesAtBodies();
}

void Ragdoll::PlaceBodiesAtBones() {
    for (const BoneBody& body : _bodies) {
        if (const GameObject* bone = body.bone.Get())
            _simulation->Place(body.body, PoseOf(bone->GetTransform()));
    }
}

void Ragdoll::PlaceBonesAtBodies() {
    for (const BoneBody& body : _bodies) {
        GameObject* bone = body.bone.Get();
        // A bone destroyed since the build is skipped; its body stays in the simulation, so the
        // other body numbers keep their meaning.
        if (!bone) continue;
        const BodyPose pose = _simulation->Pose(body.body);
        bone->GetTransform().SetPosition(pose.position);
        bone->GetTransform().SetRotation(pose.rotation);
    }
}

// The enabled plane colliders, as they are now.
void Ragdoll::FollowFloors() {
    _floors.clear();
    for (const Collider* collider : PhysicsWorld::Current().Unbounded()) {
        if (!collider->Matches(LayerMask::Everything(), TriggerQuery::Ignore)) continue;
        if (const auto* plane = std::get_if<PlaneShape>(&collider->WorldShape())) _floors.push_back(*plane);
    }
    // An unchanged list leaves the simulation alone, which lets bodies fall asleep. A changed one
    // replaces the floors and wakes every body, so a ragdoll at rest falls again when its floor
    // goes.
    _simulation->SetFloors(_floors);
}

} // namespace Engine
