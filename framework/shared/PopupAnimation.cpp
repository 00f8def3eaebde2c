/*
 * Runs a popup's entrance and exit as routines that either wait on the animation player's clip or
 * on a tween sequence built by Play, then call the callback. Without an animation player, both
 * `canvasGroup` and `rectTransform` must be set, since Play dereferences them unchecked.
 */
#include "framework/shared/PopupAnimation.h"

#include "animgraph/core/AnimationPlayer.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace Vantor::Shared {

Engine::Routine PopupAnimation::FadeIn(std::function<void()> onComplete) {
    if (animationPlayer) {
        co_await animationPlayer->PlayAndWait("Enter");
    } else {
        co_await Play(0.0f, 1.0f, from, to, Engine::Ease::OutBack);
    }
    if (onComplete) onComplete();
}

Engine::Routine PopupAnimation::FadeOut(std::function<void()> onComplete) {
    if (animationPlayer) {
        co_await animationPlayer->PlayAndWait("Exit");
    } else {
        co_await Play(1.0f, 0.0f, to, from, Engine::Ease::InBack);
    }
    if (onComplete) onComplete();
}

Engine::Sequence PopupAnimation::Play(float fromAlpha, float toAlpha, glm::vec3 start, glm::vec3 end,
                                      Engine::Ease ease) {
    // The old sequence must stop before the new start values are applied, or both would write the
    // same alpha and position. Those values take effect at once, so a popup stopped at alpha 0.4
    // on its way in starts its way out from 1.
    _sequence.Kill();
    using Engine::RectTransform;
    const auto fade = Engine::TweenProperty<&Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha>(
                          *canvasGroup, toAlpha, duration)
                          .From(fromAlpha, Engine::FromValue::Absolute, Engine::ApplyFrom::Now);
    const auto slide =
        Engine::TweenProperty<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(
            *rectTransform, glm::vec2(end), moveDuration)
            .From(glm::vec2(start), Engine::FromValue::Absolute, Engine::ApplyFrom::Now)
            .SetEase(ease);
    // Join starts the slide together with the fade, so the sequence lasts as long as the longer
    // one: 0.5 and 0.8 seconds give 0.8.
    _sequence =
        Engine::TweenManager::Current().CreateSequence(*this).Append(fade).Join(slide).SetUpdate(true);
    return _sequence;
}

} // namespace Vantor::Shared
