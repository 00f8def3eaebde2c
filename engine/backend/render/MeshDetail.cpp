#include "engine/backend/render/MeshDetail.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Engine::Backend {

float CurveRadius(PrimitiveShape shape, const glm::vec3& scale) {
    switch (shape) {
    case PrimitiveShape::Box:
    case PrimitiveShape::Plane:
        return 0.0f;
    case PrimitiveShape::Cylinder:
        // Straight along its axis: only the round side curves.
        return 0.5f * std::max(scale.x, scale.z);
    case PrimitiveShape::Sphere:
    case PrimitiveShape::Capsule:
        // A capsule stretched along its axis stretches its caps too, into half ellipsoids.
        return 0.5f * std::max({scale.x, scale.y, scale.z});
    }
    return 0.0f;
}

std::size_t DetailLevel(float radiusPixels, float error) {
    for (std::size_t level = DetailSegments.size() - 1; level > 0; --level) {
        const float stray =
            radiusPixels * (1.0f - std::cos(glm::pi<float>() / static_cast<float>(DetailSegments[level])));
        if (stray < error) return level;
    }
    return 0;
}

} // namespace Engine::Backend
