/*
 * Moves the circle from `from` to the centre to cover and from the centre to `to` to uncover,
 * switching the canvas group's alpha at once instead of fading it. With the defaults, x runs from
 * -3000 to 0 and later from 0 to 3000.
 */
#include "framework/modules/sceneloader/SceneLoaderAnimation2.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenAwait.h"
#include "platform/tween/TweenProperty.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Vantor::Modules::SceneLoaderSystem {

namespace {

// Slides the circle from `start`, set at once, to `end`, in real time.
Engine::Tween Slide(Engine::Image& circle, glm::vec2 start, glm::vec2 end, float duration) {
    // The circle must have a RectTransform; the reference cast throws std::bad_cast otherwise.
    auto& rect = dynamic_cast<Engine::RectTransform&>(circle.GetTransform());
    return Engine::TweenProperty<&Engine::RectTransform::AnchoredPosition,
                                 &Engine::RectTransform::SetAnchoredPosition>(rect, end, duration)
        .From(start, Engine::FromValue::Absolute, Engine::ApplyFrom::Now)
        .SetUpdate(true);
}

} // namespace

Engine::Routine SceneLoaderAnimation2::FadeIn() {
    // FadeOut leaves the group at alpha 0, so it is raised before each slide in.
    canvasGroup->SetAlpha(1.0f);
    co_await Slide(*circle, glm::vec2(from), glm::vec2(0.0f), duration);
}

Engine::Routine SceneLoaderAnimation2::FadeOut() {
    co_await Slide(*circle, glm::vec2(0.0f), glm::vec2(to), duration).SetDelay(UncoverDelay);
    // Hidden only after the slide has ended, or the circle's way out would not be seen.
    canvasGroup->SetAlpha(0.0f);
}

} // namespace Vantor::Modules::SceneLoaderSystem
