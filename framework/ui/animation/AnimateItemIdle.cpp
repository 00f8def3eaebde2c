/*
 * Plays one tween on the element, chosen by `type`, with ease, delay and real-time update applied
 * in one place. Animate and ClearAnimation both go through TargetObject, which checks for the
 * needed component and names the object whose tweens get killed. `type` should stay the same
 * between the two calls: after a change from Scale to Fade, clearing would look on the canvas
 * group and miss the scale tween.
 */
#include "framework/ui/animation/AnimateItemIdle.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Vantor::UI::Animation {

Engine::Object* AnimateItemIdle::TargetObject() {
    Engine::Object* target = nullptr;
    const char* needs = "";
    switch (type) {
    case AnimateType::Scale:
    case AnimateType::Rotate:
        // Scale, rotate and move share the game object as target, so clearing one also kills other
        // tweens running on that object.
        return &GetGameObject();
    case AnimateType::AnchorMove:
        if (dynamic_cast<Engine::RectTransform*>(&GetTransform())) target = &GetGameObject();
        needs = "an interface rectangle";
        break;
    case AnimateType::Fade:
        target = GetComponent<Engine::CanvasGroup>();
        needs = "a canvas group";
        break;
    default:
        return nullptr;
    }
    // Each enabling and disabling can come through here, so the flag, never reset, keeps the error
    // to one per component.
    if (!target && !_missingTargetReported) {
        _missingTargetReported = true;
        Engine::Debug::LogError("AnimateItemIdle on '" + GetGameObject().Name() +
                                "' cannot animate: it needs " + needs + " on its object");
    }
    return target;
}

void AnimateItemIdle::Animate() {
    if (!TargetObject()) return;
    Engine::Tween tween;
    switch (type) {
    case AnimateType::Scale:
        tween = Engine::TweenLocalScale(GetTransform(), to, duration).From(from);
        break;
    case AnimateType::Rotate:
        // The start is handed over as a quaternion, so the degrees in `from` are converted to
        // radians first.
        tween = Engine::TweenEulerAngles(GetTransform(), to, duration).From(glm::quat(glm::radians(from)));
        break;
    case AnimateType::AnchorMove: {
        // TargetObject has already confirmed this type with a dynamic_cast.
        auto& rect = static_cast<Engine::RectTransform&>(GetTransform());
        tween =
            Engine::TweenProperty<&Engine::RectTransform::AnchoredPosition,
                                  &Engine::RectTransform::SetAnchoredPosition>(rect, glm::vec2(to), duration)
                .From(glm::vec2(from));
        break;
    }
    case AnimateType::Fade:
        tween = Engine::TweenProperty<&Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha>(
                    *GetComponent<Engine::CanvasGroup>(), to.x, duration)
                    .From(from.x);
        break;
    }
    tween.SetEase(ease).SetDelay(delay).SetUpdate(true);
}

void AnimateItemIdle::ClearAnimation() {
    if (Engine::Object* target = TargetObject()) Engine::TweenManager::Current().KillTweensOf(*target);
}

} // namespace Vantor::UI::Animation
