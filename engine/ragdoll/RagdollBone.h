#pragma once
// How one bone of a rig becomes a rigid body of its ragdoll: a box around the bone, jointed to the
// body of its parent bone with limits on how far it may swing and twist.

#include <glm/vec3.hpp>
#include <string>

namespace Engine {

// The muscles of a ragdoll by the part of the body they move.
enum class MuscleGroup { Head, Arms, Legs, Spine };

const char* MuscleGroupName(MuscleGroup group);

struct RagdollBone {
    // The bone's object: the first descendant of the ragdoll's object with this name.
    std::string name;
    // The bone whose body this one is jointed to, listed before it; empty for a free body (the root).
    // A rig whose bones are all children of the character's object names the parents here.
    std::string parent;
    MuscleGroup group = MuscleGroup::Spine;
    // The full side lengths of the body's box, in world units, centred on the bone and turned with it.
    glm::vec3 size{0.2f};
    // In kilograms; at least a gram.
    float mass = 1.0f;
    // Where the joint to the parent sits, in the bone's own space: a head hangs from its neck.
    glm::vec3 joint{0.0f};
    // Degrees the bone may swing away from the line from the joint to it, and twist about that line.
    float swingLimit = 40.0f;
    float twistLimit = 20.0f;
};

} // namespace Engine
