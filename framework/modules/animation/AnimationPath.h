#pragma once
// Sends its object along a fixed path of world-space points, endlessly: each enabling puts it on the
// first point and starts a 5-second tween along the path on scaled game time, which restarts from the
// first point at every repetition. Disabling or destroying the component stops the tween.
//
// A path the engine cannot build (no points, or Bézier points that are not triples) logs one error
// naming the object, and the object stays where it is.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

#include <glm/vec3.hpp>
#include <vector>

namespace Vantor::Modules::AnimationSystem {

class AnimationPath final : public Engine::Component {
public:
    static constexpr float PathDuration = 5.0f;

    Engine::PathType pathType = Engine::PathType::Linear;
    // Kept with the authored path; the engine's curves measure their own length, so it shapes nothing.
    int subdivisionXSegment = 5;
    std::vector<glm::vec3> points;

    const std::vector<glm::vec3>& Points() const { return points; }
    // Throws std::invalid_argument for a path the engine cannot build.
    Engine::TweenPath GetPath() const { return Engine::TweenPath(pathType, points); }

    void OnEnable() override;
    void OnDisable() override { _tween.Kill(); }

private:
    Engine::Tween _tween;
    bool _badPathReported = false;
};

} // namespace Vantor::Modules::AnimationSystem
