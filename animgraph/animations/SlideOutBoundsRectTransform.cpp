#include "animgraph/animations/SlideOutBoundsRectTransform.h"

#include "animgraph/core/NodeFields.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Kinetra::Animations {

// Half of both sizes makes the edges meet: a 1920x1080 canvas and a 200x100 target give reach
// (1060, 590), so direction (0, 1) ends at (0, 590, 0).
glm::vec3 SlideOutBoundsRectTransform::EndPoint() const {
    const glm::vec2 reach = _canvasSize * 0.5f + _targetSize * 0.5f;
    return {reach.x * direction.x, reach.y * direction.y, 0.0f};
}

void SlideOutBoundsRectTransform::Initialize(Core::AnimationPlayer& player) {
    // Read before the base call, after which a first call looks like a repeat.
    const bool first = !IsInitialized();
    TweenData::Initialize(player);
    if (!first || !target) return;
    _canvas = target->GetGameObject().GetComponentInParent<Engine::Canvas>(true);
    _targetSize = target->SizeDelta();
    const glm::vec2 screen(Engine::Runtime::Current().ScreenSize());
    _canvasSize = _canvas ? screen / _canvas->ScaleFactor(screen) : screen;
}

Engine::Tween SlideOutBoundsRectTransform::Animate() {
    // The measured size ignores scale, so without this reset an enlarged target would stop partly
    // in view.
    if (resetScale) target->SetLocalScale(glm::vec3(1.0f));
    if (resetRotation) target->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return WithCommonSettings(Engine::TweenLocalPosition(*target, EndPoint(), duration), from);
}

void SlideOutBoundsRectTransform::OnStartPlay() {
    if (setFromOnPlay && target) target->SetLocalPosition(from);
}

void SlideOutBoundsRectTransform::VisitFields(Core::NodeFieldVisitor& fields) {
    TweenData::VisitFields(fields);
    fields.Field("from", from);
    fields.Field("direction", direction);
    fields.Field("resetScale", resetScale);
    fields.Field("resetRotation", resetRotation);
}

} // namespace Kinetra::Animations
