#pragma once
// Colours along 0..1: keys at set points, blended linearly between them and held beyond the ends.

#include <glm/vec4.hpp>
#include <vector>

namespace Engine {

struct GradientKey {
    float time = 0.0f;
    glm::vec4 color{1.0f};
};

class Gradient {
public:
    Gradient() = default;
    // Keys in any order; they are kept sorted by time.
    explicit Gradient(std::vector<GradientKey> keys);

    // White when there are no keys.
    glm::vec4 Evaluate(float time) const;

private:
    std::vector<GradientKey> _keys;
};

} // namespace Engine
