/*
 * Builds one alpha tween and has both routines await it, so control returns to the caller only
 * once the group has reached its target alpha.
 */
#include "framework/modules/sceneloader/SceneLoaderAnimation.h"

#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/CanvasGroup.h"

namespace Vantor::Modules::SceneLoaderSystem {

namespace {

Engine::Tween FadeGroup(Engine::CanvasGroup& group, float alpha, float duration) {
    return Engine::TweenProperty<&Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha>(group, alpha,
                                                                                              duration)
        .SetUpdate(true);
}

} // namespace

// canvasGroup is dereferenced without a check in both routines, so it must be set before either
// one runs.
Engine::Routine SceneLoaderAnimation::FadeIn() { co_await FadeGroup(*canvasGroup, 1.0f, duration); }

Engine::Routine SceneLoaderAnimation::FadeOut() {
    co_await FadeGroup(*canvasGroup, 0.0f, duration).SetDelay(UncoverDelay);
}

} // namespace Vantor::Modules::SceneLoaderSystem
