/*
 * Plays the banner's fade and slide as one sequence, forwards for FadeIn and with the end points
 * swapped for FadeOut. Each routine waits for its sequence before it runs the callback, which may
 * be empty.
 */
#include "framework/modules/notification/NotificationPopupAnimation.h"

#include "framework/shared/FadeAndSlide.h"
#include "platform/tween/TweenAwait.h"

#include <utility>

namespace Vantor::Modules::NotificationSystem {

Engine::Routine NotificationPopupAnimation::FadeIn(std::function<void()> onComplete) {
    co_await Play(0.0f, 1.0f, from, to, Engine::Ease::OutBack);
    if (onComplete) onComplete();
}

Engine::Routine NotificationPopupAnimation::FadeOut(std::function<void()> onComplete) {
    co_await Play(1.0f, 0.0f, to, from, Engine::Ease::InBack);
    if (onComplete) onComplete();
}

Engine::Sequence NotificationPopupAnimation::Play(float fromAlpha, float toAlpha, glm::vec3 start,
                                                  glm::vec3 end, Engine::Ease ease) {
    // Both directions move the same alpha and position, so the previous sequence is killed before
    // a new one starts; otherwise a dismissal during the fade-in would leave two of them
    // competing.
    _sequence.Kill();
    _sequence = Shared::FadeAndSlide(
        *this, *canvasGroup, *rectTransform,
        {fromAlpha, toAlpha, duration, glm::vec2(start), glm::vec2(end), moveDuration, ease});
    return _sequence;
}

} // namespace Vantor::Modules::NotificationSystem
