/*
 * Builds a fade and a slide as separate tweens, each with its own duration, and combines them into
 * one sequence that is returned to the caller.
 */
#include "framework/shared/FadeAndSlide.h"

#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenProperty.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Vantor::Shared {

Engine::Sequence FadeAndSlide(Engine::Object& owner, Engine::CanvasGroup& group, Engine::RectTransform& rect,
                              const FadeAndSlideSteps& steps) {
    using Engine::RectTransform;
    // Applying the start alpha now keeps the group from being drawn at its old alpha before the
    // sequence first updates.
    const auto fade = Engine::TweenProperty<&Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha>(
                          group, steps.toAlpha, steps.fadeDuration)
                          .From(steps.fromAlpha, Engine::FromValue::Absolute, Engine::ApplyFrom::Now);
    const auto slide =
        Engine::TweenProperty<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(
            rect, steps.end, steps.moveDuration)
            .From(steps.start, Engine::FromValue::Absolute, Engine::ApplyFrom::Now)
            .SetEase(steps.ease);
    // Join starts the slide together with the fade, so the longer one sets the total: a 0.5 s fade
    // with a 0.8 s slide takes 0.8 s.
    return Engine::TweenManager::Current().CreateSequence(owner).Append(fade).Join(slide).SetUpdate(true);
}

} // namespace Vantor::Shared
