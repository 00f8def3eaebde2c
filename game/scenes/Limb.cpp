/*
 * Poses a mesh between two moving transforms each frame.
 */
#include "game/scenes/Limb.h"

#include "engine/core/Transform.h"
#include "engine/log/Contract.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Fendra::Scenes {

void Limb::Awake() {
    if (!ENGINE_CONTRACT(from && to, "a limb needs both of its ends")) SetEnabled(false);
}

void Limb::LateUpdate() {
    const glm::vec3 start = from->Position();
    const glm::vec3 span = to->Position() - start;
    const float length = glm::length(span);
    // Ends this close give no usable direction to divide out, so the limb keeps its last pose.
    if (length <= 1e-4f) return;
    Engine::Transform& limb = GetTransform();
    limb.SetPosition(start + span * 0.5f);
    limb.SetRotation(glm::quat(glm::vec3(0.0f, 1.0f, 0.0f), span / length));
    // The mesh is 2 tall, so a span of 0.6 needs a y scale of 0.3.
    limb.SetLocalScale({thickness, length * 0.5f, thickness});
}

} // namespace Fendra::Scenes
