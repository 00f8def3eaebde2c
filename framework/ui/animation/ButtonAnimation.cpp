/*
 * Each pointer event starts a scale tween of 0.2 seconds on the object's transform; nothing is
 * remembered between events.
 */
#include "framework/ui/animation/ButtonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

#include <glm/vec3.hpp>

namespace Vantor::UI::Animation {

void ButtonAnimation::OnPointerEnter(const Engine::PointerEventData&) {
    Engine::TweenLocalScale(GetTransform(), glm::vec3(HoverScale), TweenDuration)
        .SetEase(Engine::Ease::OutBack)
        .SetUpdate(true);
}

void ButtonAnimation::OnPointerClick(const Engine::PointerEventData&) {
    // Back to 1 first, so the punch starts from the normal size and not from a hover scale such as
    // 1.1.
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    Engine::PunchLocalScale(GetTransform(), glm::vec3(ClickPunch), TweenDuration, 10, 1.0f).SetUpdate(true);
}

void ButtonAnimation::OnPointerExit(const Engine::PointerEventData&) {
    Engine::TweenLocalScale(GetTransform(), glm::vec3(1.0f), TweenDuration)
        .SetEase(Engine::Ease::InBack)
        .SetUpdate(true);
}

// A tween still running would otherwise go on writing to a transform that is gone.
void ButtonAnimation::OnDestroy() { Engine::TweenManager::Current().KillTweensOf(GetGameObject()); }

} // namespace Vantor::UI::Animation
