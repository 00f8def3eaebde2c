/*
 * Blends two poses part by part: position and scale along a straight line, rotation along an arc.
 */
#include "engine/animation/BonePose.h"

#include <glm/common.hpp>

namespace Engine {

BonePose BlendPoses(const BonePose& from, const BonePose& to, float weight) {
    return {glm::mix(from.position, to.position, weight), glm::slerp(from.rotation, to.rotation, weight),
            glm::mix(from.scale, to.scale, weight)};
}

} // namespace Engine
