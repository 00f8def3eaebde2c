#pragma once
// Where an interface element sits: a rectangle turned by `rotation` radians about `pivot`.

#include <glm/vec2.hpp>

namespace Engine {

struct ElementRect {
    // The corners before rotation.
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 pivot{0.0f};
    float rotation = 0.0f;

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
};

} // namespace Engine
