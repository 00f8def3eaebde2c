#include "animgraph/animations/PunchTweens.h"

#include "animgraph/core/NodeFields.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace Kinetra::Animations {

void PunchTween::VisitFields(Core::NodeFieldVisitor& fields) {
    TweenData::VisitFields(fields);
    fields.Field("from", from);
    fields.Field("punch", punch);
    fields.Field("vibrato", vibrato);
    fields.Field("elasticity", elasticity);
}

// The cast yields null for a plain transform, which is then placed through SetPosition; the punch
// itself is local in both cases.
Engine::Tween PunchPositionTween::Animate() {
    if (setFromOnPlay) {
        // An interface rectangle's anchored position is its local position.
        if (dynamic_cast<Engine::RectTransform*>(target.component)) {
            target->SetLocalPosition(from);
        } else {
            target->SetPosition(from);
        }
    }
    return WithTiming(Engine::PunchLocalPosition(*target, punch, duration, vibrato, elasticity));
}

Engine::Tween PunchRotationTween::Animate() {
    if (setFromOnPlay) target->SetEulerAngles(from);
    return WithTiming(Engine::PunchLocalRotation(*target, punch, duration, vibrato, elasticity));
}

Engine::Tween PunchScaleTween::Animate() {
    if (setFromOnPlay) target->SetLocalScale(from);
    return WithTiming(Engine::PunchLocalScale(*target, punch, duration, vibrato, elasticity));
}

} // namespace Kinetra::Animations
