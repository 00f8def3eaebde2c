#pragma once
// The rigid bodies and joints of one ragdoll in a world of their own, with the floors they land on.
// Bodies are numbered in the order they were added. Nothing moves until the ragdoll steps it.

#include "engine/physics/ColliderShape.h"
#include "engine/ragdoll/RagdollBone.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

struct BodyPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class RagdollSimulation {
public:
    RagdollSimulation();
    ~RagdollSimulation();
    RagdollSimulation(const RagdollSimulation&) = delete;
    RagdollSimulation& operator=(const RagdollSimulation&) = delete;

    // A body for `bone` where the bone is now, jointed to the body `parent` when there is one.
    int AddBody(const RagdollBone& bone, const BodyPose& pose, std::optional<int> parent);
    std::size_t BodyCount() const;

    // The endless floors the bodies collide with; changing them costs nothing when they stay the same.
    void SetFloors(std::span<const PlaneShape> floors);
    // Puts a body where its bone is, still, as it is handed to physics.
    void Place(int body, const BodyPose& pose);
    void Step(float seconds);

    BodyPose Pose(int body) const;
    glm::vec3 Velocity(int body) const;
    void SetVelocity(int body, const glm::vec3& velocity);
    // Every body has been almost still for a moment.
    bool IsResting() const;

private:
    struct World;
    std::unique_ptr<World> _world;
};

} // namespace Engine
