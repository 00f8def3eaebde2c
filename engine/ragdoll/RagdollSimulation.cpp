#include "engine/ragdoll/RagdollSimulation.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <glm/geometric.hpp>

namespace Engine {
namespace {

constexpr float Gravity = 9.81f;
// Boxes thinner than this would tunnel through a floor within one step.
constexpr float MinHalfSide = 0.02f;
constexpr float MinMass = 0.001f;
// Limp bodies slide little and spin down: what is left of a fall stops within a few seconds.
constexpr float Friction = 0.8f;
constexpr float LinearDamping = 0.5f;
constexpr float AngularDamping = 0.85f;
// Slower than this, for this long, every body counts as resting.
constexpr float RestSpeed = 0.05f;
constexpr float RestTurnSpeed = 0.2f;
constexpr float RestTime = 0.3f;

btVector3 ToBullet(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

btTransform ToBullet(const BodyPose& pose) {
    return btTransform(btQuaternion(pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w),
                       ToBullet(pose.position));
}

// The twist axis of a cone-twist joint is the x axis of its frames: here the line from the joint to
// the body it holds, or the body's up when the joint sits at its centre.
btTransform JointFrame(const BodyPose& pose, const glm::vec3& jointOffset) {
    const glm::vec3 joint = pose.position + pose.rotation * jointOffset;
    const glm::vec3 along = pose.position - joint;
    const glm::vec3 axis =
        glm::dot(along, along) > 1e-8f ? glm::normalize(along) : pose.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    return btTransform(shortestArcQuat(btVector3(1, 0, 0), ToBullet(axis)), ToBullet(joint));
}

struct Body {
    std::unique_ptr<btBoxShape> shape;
    std::unique_ptr<btRigidBody> body;
};

struct Floor {
    PlaneShape plane;
    std::unique_ptr<btStaticPlaneShape> shape;
    std::unique_ptr<btCollisionObject> object;
};

bool SamePlane(const PlaneShape& a, const PlaneShape& b) {
    return a.normal == b.normal && a.offset == b.offset;
}

// Bullet's default pools hold 4,096 contact manifolds and collision algorithms (about 4.4 MB, taken
// at once); a ragdoll of a dozen bones on a floor needs a few dozen, and Bullet falls back to the heap
// past the pool.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
}

} // namespace

struct RagdollSimulation::World {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<Body> bodies;
    std::vector<std::unique_ptr<btConeTwistConstraint>> joints;
    std::vector<Floor> floors;
    float stillTime = 0.0f;

    World() { world.setGravity(btVector3(0, -Gravity, 0)); }

    // The world keeps plain pointers to what it simulates: it lets go of them before they are freed.
    ~World() {
        for (auto& joint : joints) world.removeConstraint(joint.get());
        for (Body& body : bodies) world.removeRigidBody(body.body.get());
        RemoveFloors();
    }

    void RemoveFloors() {
        for (Floor& floor : floors) world.removeCollisionObject(floor.object.get());
        floors.clear();
    }

    btRigidBody& RigidBody(int index) const { return *bodies.at(static_cast<std::size_t>(index)).body; }
};

RagdollSimulation::RagdollSimulation() : _world(std::make_unique<World>()) {}

RagdollSimulation::~RagdollSimulation() = default;

int RagdollSimulation::AddBody(const RagdollBone& bone, const BodyPose& pose, std::optional<int> parent) {
    const btVector3 halfSides = ToBullet(glm::max(bone.size * 0.5f, glm::vec3(MinHalfSide)));
    const btScalar mass = std::max(bone.mass, MinMass);
    Body body{std::make_unique<btBoxShape>(halfSides), nullptr};
    btVector3 inertia(0, 0, 0);
    body.shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body.shape.get(), inertia);
    info.m_startWorldTransform = ToBullet(pose);
    info.m_friction = Friction;
    info.m_rollingFriction = 0.05f;
    info.m_linearDamping = LinearDamping;
    info.m_angularDamping = AngularDamping;
    body.body = std::make_unique<btRigidBody>(info);
    _world->world.addRigidBody(body.body.get());
    _world->bodies.push_back(std::move(body));
    const int index = static_cast<int>(_world->bodies.size()) - 1;

    if (parent) {
        btRigidBody& parentBody = _world->RigidBody(*parent);
        btRigidBody& childBody = _world->RigidBody(index);
        const btTransform frame = JointFrame(pose, bone.joint);
        auto joint = std::make_unique<btConeTwistConstraint>(parentBody, childBody,
                                                             parentBody.getWorldTransform().inverse() * frame,
                                                             childBody.getWorldTransform().inverse() * frame);
        const btScalar swing = btRadians(std::clamp(bone.swingLimit, 0.0f, 180.0f));
        joint->setLimit(swing, swing, btRadians(std::clamp(bone.twistLimit, 0.0f, 180.0f)));
        // Bodies jointed together overlap at the joint; they must not push each other apart.
        _world->world.addConstraint(joint.get(), true);
        _world->joints.push_back(std::move(joint));
    }
    return index;
}

std::size_t RagdollSimulation::BodyCount() const { return _world->bodies.size(); }

void RagdollSimulation::SetFloors(std::span<const PlaneShape> floors) {
    const bool same =
        std::equal(floors.begin(), floors.end(), _world->floors.begin(), _world->floors.end(),
                   [](const PlaneShape& plane, const Floor& floor) { return SamePlane(plane, floor.plane); });
    if (same) return;
    _world->RemoveFloors();
    for (const PlaneShape& plane : floors) {
        Floor floor{plane, std::make_unique<btStaticPlaneShape>(ToBullet(plane.normal), plane.offset),
                    std::make_unique<btCollisionObject>()};
        floor.object->setCollisionShape(floor.shape.get());
        floor.object->setFriction(Friction);
        _world->world.addCollisionObject(floor.object.get());
        _world->floors.push_back(std::move(floor));
    }
    for (Body& body : _world->bodies) body.body->activate(true);
}

void RagdollSimulation::Place(int body, const BodyPose& pose) {
    btRigidBody& rigidBody = _world->RigidBody(body);
    rigidBody.setWorldTransform(ToBullet(pose));
    rigidBody.setInterpolationWorldTransform(rigidBody.getWorldTransform());
    rigidBody.clearForces();
    rigidBody.activate(true);
}

void RagdollSimulation::Step(float seconds) {
    if (seconds <= 0.0f) return;
    // No sub-steps: the caller steps at the engine's fixed step.
    _world->world.stepSimulation(seconds, 0);
    const bool still = std::all_of(_world->bodies.begin(), _world->bodies.end(), [](const Body& body) {
        return !body.body->isActive() || (body.body->getLinearVelocity().length() < RestSpeed &&
                                          body.body->getAngularVelocity().length() < RestTurnSpeed);
    });
    _world->stillTime = still ? _world->stillTime + seconds : 0.0f;
}

BodyPose RagdollSimulation::Pose(int body) const {
    const btTransform& transform = _world->RigidBody(body).getWorldTransform();
    const btQuaternion rotation = transform.getRotation();
    return {FromBullet(transform.getOrigin()),
            glm::quat(rotation.w(), rotation.x(), rotation.y(), rotation.z())};
}

glm::vec3 RagdollSimulation::Velocity(int body) const {
    return FromBullet(_world->RigidBody(body).getLinearVelocity());
}

void RagdollSimulation::SetVelocity(int body, const glm::vec3& velocity) {
    btRigidBody& rigidBody = _world->RigidBody(body);
    rigidBody.setLinearVelocity(ToBullet(velocity));
    rigidBody.activate(true);
    _world->stillTime = 0.0f;
}

bool RagdollSimulation::IsResting() const { return _world->stillTime >= RestTime; }

} // namespace Engine
