/*
 * Covers and uncovers the screen by moving a circle while its group stays opaque. Alpha changes
 * only at the two ends: to 1 before the slide in, and to 0 after the slide out has finished.
 */
#include "framework/modules/sceneloader/SceneLoaderAnimation2.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vantor::Modules::SceneLoaderSystem {

namespace {

// Slides the circle from `start`, set at once, to `end`, in real time.
Engine::Tween Slide(Engine::Image& circle, glm::vec2 start, glm::vec2 end, float duration) {
    // A cast to a reference throws std::bad_cast if the circle's transform is not a RectTransform.
    auto& rect = dynamic_cast<Engine::RectTransform&>(circle.GetTransform());
    return Engine::TweenProperty<&Engine::RectTransform::AnchoredPosition,
                                 &Engine::RectTransform::SetAnchoredPosition>(rect, end, duration)
        .From(start, Engine::FromValue::Absolute, Engine::ApplyFrom::Now)
        .SetUpdate(true);
}

} // namespace

Engine::Routine SceneLoaderAnimation2::FadeIn() {
    canvasGroup->SetAlpha(1.0f);
    co_await Slide(*circle, glm::vec2(from), glm::vec2(0.0f), duration);
}

Engine::Routine SceneLoaderAnimation2::FadeOut() {
    // With the default positions the circle went from x -3000 to 0 in FadeIn and goes on from 0 to
    // 3000 here.
    co_await Slide(*circle, glm::vec2(0.0f), glm::vec2(to), duration).SetDelay(UncoverDelay);
    canvasGroup->SetAlpha(0.0f);
}

} // namespace Vantor::Modules::SceneLoaderSystem
