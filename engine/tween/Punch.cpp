#include "engine/tween/Punch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

glm::vec3 PunchOffset(const glm::vec3& punch, float progress, int vibrato, float elasticity) {
    if (progress <= 0.0f || progress >= 1.0f) return glm::vec3(0.0f);
    const float halfSwings = 2.0f * static_cast<float>(std::max(vibrato, 0)) + 1.0f;
    float wave = std::sin(std::numbers::pi_v<float> * halfSwings * progress);
    if (wave < 0.0f) wave *= std::clamp(elasticity, 0.0f, 1.0f);
    // Dying away linearly brings the value back to the start exactly at the end.
    return punch * (wave * (1.0f - progress));
}

} // namespace Engine
