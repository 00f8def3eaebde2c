/*
 * Starts the endless path tween on each enabling and keeps its handle in _tween, which OnDisable
 * kills.
 */
#include "framework/modules/animation/AnimationPath.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/tween/TransformTweens.h"

#include <stdexcept>
#include <string>

namespace Vantor::Modules::AnimationSystem {

void AnimationPath::OnEnable() {
    try {
        // Built before the object is touched: the constructor throws on an empty list, so
        // points.front() is reached only when there is a first point.
        Engine::TweenPath path = GetPath();
        GetTransform().SetPosition(points.front());
        _tween = Engine::MoveAlongPath(GetTransform(), std::move(path), PathDuration)
                     .SetLoops(-1, Engine::LoopType::Restart);
    } catch (const std::invalid_argument& error) {
        if (_badPathReported) return;
        _badPathReported = true;
        Engine::Debug::LogError("AnimationPath on '" + GetGameObject().Name() +
                                "' has no path to follow: " + error.what());
    }
}

} // namespace Vantor::Modules::AnimationSystem
