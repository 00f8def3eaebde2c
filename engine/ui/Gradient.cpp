/*
 * Sorts colour keys once, then finds the pair around a time by binary search and blends them.
 */
#include "engine/ui/Gradient.h"

#include <algorithm>
#include <glm/common.hpp>

namespace Engine {

Gradient::Gradient(std::vector<GradientKey> keys) : _keys(std::move(keys)) {
    // Stable, so keys at equal times keep their given order and make a hard step.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

glm::vec4 Gradient::Evaluate(float time) const {
    if (_keys.empty()) return glm::vec4(1.0f);
    if (time <= _keys.front().time) return _keys.front().color;
    if (time >= _keys.back().time) return _keys.back().color;
    // The returns above guarantee a key on both sides. Between keys at 0.2 and 0.6, time 0.3
    // blends a quarter of the way.
    const auto after = std::upper_bound(_keys.begin(), _keys.end(), time,
                                        [](float t, const GradientKey& key) { return t < key.time; });
    const GradientKey& from = *(after - 1);
    const float span = after->time - from.time;
    return glm::mix(from.color, after->color, span > 0.0f ? (time - from.time) / span : 0.0f);
}

} // namespace Engine
