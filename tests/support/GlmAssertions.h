#pragma once
// Comparisons of glm values for tests, with messages that show both values.

#include <cmath>
#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

namespace Fendra::Testing {

inline constexpr float GlmClose = 1e-4f;

inline ::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected) {
    if (glm::all(glm::epsilonEqual(actual, expected, GlmClose))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

// The signed turn about +y that takes +z to where the rotation sends it, in degrees.
inline float Yaw(const glm::quat& rotation) {
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

} // namespace Fendra::Testing
