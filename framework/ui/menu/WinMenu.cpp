/*
 * Runs the win page's entrance and exit as coroutines: each builds a sequence, waits for it and
 * then calls the callback if there is one. What is placed in the sequence decides when that
 * callback comes, so the entrance waits for its pops but not for its fade, while the exit waits
 * for its fade. Missing children or a missing canvas group just leave out their part.
 */
#include "framework/ui/menu/WinMenu.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/CanvasGroup.h"

#include <string_view>

namespace Vantor::UI::MenuSystem {
namespace {

// Returns the first match in child order and does not look deeper, so a label nested under another
// object is not found.
Engine::GameObject* DirectChild(const Engine::GameObject& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        if (parent.GetChild(i).Name() == name) return &parent.GetChild(i);
    }
    return nullptr;
}

Engine::Tween FadeGroup(Engine::CanvasGroup& group, float to, float duration) {
    return Engine::TweenProperty<&Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha>(group, to,
                                                                                              duration);
}

} // namespace

Engine::Routine WinMenu::AnimateIn(std::function<void()> onComplete) {
    Engine::Sequence sequence = Engine::TweenManager::Current().CreateSequence(*this).SetUpdate(true);
    const std::pair<std::string_view, float> pops[] = {{"Win Label", WinLabelDelay},
                                                       {"Collected Money", CollectedMoneyDelay}};
    // The pops follow one another: the label starts at 0.25 s and lasts 0.25 s, ending at 0.5 s as
    // the money starts, which ends at 0.75 s.
    for (const auto& [name, delay] : pops) {
        if (Engine::GameObject* child = DirectChild(GetGameObject(), name)) {
            sequence.Join(Engine::TweenLocalScale(child->GetTransform(), glm::vec3(1.0f), PopDuration)
                              .From(glm::vec3(0.0f), Engine::FromValue::Absolute, Engine::ApplyFrom::Now)
                              .SetEase(Engine::Ease::OutBack)
                              .SetDelay(delay));
        }
    }
    // Kept out of the sequence, so it does not take on the sequence's real-time update and cannot
    // hold back onComplete.
    if (canvasGroup) FadeGroup(*canvasGroup, 1.0f, FadeDuration).From(0.0f);
    co_await sequence;
    if (onComplete) onComplete();
}

Engine::Routine WinMenu::AnimateOut(std::function<void()> onComplete) {
    Engine::Sequence sequence = Engine::TweenManager::Current().CreateSequence(*this).SetUpdate(true);
    // Has no From, so it fades from the current alpha, even when the entrance stopped partway.
    if (canvasGroup) sequence.Append(FadeGroup(*canvasGroup, 0.0f, FadeDuration));
    co_await sequence;
    if (onComplete) onComplete();
}

} // namespace Vantor::UI::MenuSystem
