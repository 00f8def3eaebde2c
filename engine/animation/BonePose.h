#pragma once
// Where one bone of a rig sits relative to its parent: the local position, rotation and scale an
// animation clip gives it.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

struct BonePose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

// `weight` 0 gives `from`, 1 gives `to`; rotations turn the short way round.
BonePose BlendPoses(const BonePose& from, const BonePose& to, float weight);

} // namespace Engine
