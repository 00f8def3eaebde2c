#include "animgraph/animations/TransformTweens.h"

#include "animgraph/core/NodeFields.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/quaternion.hpp>

namespace Kinetra::Animations {

void MoveTween::Initialize(Core::AnimationPlayer& player) {
    TweenData::Initialize(player);
    // The cast gives null when the target is no rectangle, and Animate then falls back to the
    // plain transform modes.
    if (transformType == TransformType::RectTransform && target) {
        _rectTransform = dynamic_cast<Engine::RectTransform*>(target.component);
    }
}

// The rectangle is tested first, so `local` has no effect once one was found; otherwise it chooses
// between local and world position.
Engine::Tween MoveTween::Animate() {
    // An interface rectangle's anchored position is its local position.
    if (_rectTransform)
        return WithCommonSettings(Engine::TweenLocalPosition(*_rectTransform, to, duration), from);
    if (local) return WithCommonSettings(Engine::TweenLocalPosition(*target, to, duration), from);
    return WithCommonSettings(Engine::TweenPosition(*target, to, duration), from);
}

void MoveTween::OnStartPlay() {
    if (setFromOnPlay && target) target->SetPosition(from);
}

void MoveTween::VisitFields(Core::NodeFieldVisitor& fields) {
    static constexpr std::string_view TransformTypes[] = {"Transform", "RectTransform"};
    TweenData::VisitFields(fields);
    fields.Choice("transformType", transformType, TransformTypes);
    fields.Field("from", from);
    fields.Field("to", to);
    fields.Field("local", local);
}

Engine::Tween RectMoveTween::Animate() {
    return WithCommonSettings(Engine::TweenLocalPosition(*target, to, duration), from);
}

void RectMoveTween::OnStartPlay() {
    if (setFromOnPlay && target) target->SetLocalPosition(from);
}

void RectMoveTween::VisitFields(Core::NodeFieldVisitor& fields) {
    TweenData::VisitFields(fields);
    fields.Field("from", from);
    fields.Field("to", to);
}

Engine::Tween RotateTween::Animate() {
    // glm builds a quaternion from radians while the fields hold degrees, so 90 becomes about
    // 1.571 here. `to` goes to the engine still in degrees.
    const glm::quat start(glm::radians(from));
    if (local) {
        return WithCommonSettings(
            Engine::TweenLocalEulerAngles(*target, to, duration, Engine::RotateMode::Shortest), start);
    }
    return WithCommonSettings(Engine::TweenEulerAngles(*target, to, duration, Engine::RotateMode::Shortest),
                              start);
}

void RotateTween::OnStartPlay() {
    if (setFromOnPlay && target) target->SetEulerAngles(from);
}

void RotateTween::VisitFields(Core::NodeFieldVisitor& fields) {
    TweenData::VisitFields(fields);
    fields.Field("from", from);
    fields.Field("to", to);
    fields.Field("local", local);
}

Engine::Tween ScaleTween::Animate() {
    return WithCommonSettings(Engine::TweenLocalScale(*target, to, duration), from);
}

// With the default `from` of zero, setFromOnPlay shrinks the target to nothing until the tween
// moves it.
void ScaleTween::OnStartPlay() {
    if (setFromOnPlay && target) target->SetLocalScale(from);
}

void ScaleTween::VisitFields(Core::NodeFieldVisitor& fields) {
    TweenData::VisitFields(fields);
    fields.Field("from", from);
    fields.Field("to", to);
}

} // namespace Kinetra::Animations
