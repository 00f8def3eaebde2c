/*
 * Routes the engine button's click through Click, which traces it and raises the interface click
 * before it asks whether to animate, so a button that is not Active still acts. The hover handlers
 * ask the same question first.
 */
#include "framework/ui/core/SimpleButton.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/TraceKinds.h"
#include "framework/ui/core/InterfaceClicks.h"

#include <glm/vec3.hpp>

namespace Vantor::UI::Core {

void SimpleButton::Awake() {
    if (!button) button = GetComponent<Engine::Button>();
    // Click is virtual, so the version of a derived button runs from here.
    if (button) _clicked = button->OnClick.SubscribeScoped([this] { Click(); });
    if (!text.empty()) {
        if (auto* caption = GetComponentInChildren<Engine::Text>(true)) caption->SetText(text);
    }
}

void SimpleButton::OnDisable() {
    // Keeps hover and punch tweens from running on while the button is disabled.
    if (useAnimation) Engine::TweenManager::Current().KillTweensOf(GetGameObject());
}

void SimpleButton::Click() {
    if (debugMode) Engine::Debug::Log("Clicked on " + GetGameObject().Name());
    Vantor::Core::TraceKinds::Button(GetGameObject().Name(), TypeName());
    if (clickSound) InterfaceClicks::OnClick.Invoke();
    if (!Animates()) return;
    // Drops a hover scale such as 1.1, so the punch starts from the normal size.
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    Engine::PunchLocalScale(GetTransform(), glm::vec3(ClickPunch), TweenDuration, 10, 1.0f).SetUpdate(true);
}

void SimpleButton::OnPointerEnter(const Engine::PointerEventData&) {
    if (!Animates()) return;
    Engine::TweenLocalScale(GetTransform(), glm::vec3(HoverScale), TweenDuration)
        .SetEase(Engine::Ease::OutBack)
        .SetUpdate(true);
}

void SimpleButton::OnPointerExit(const Engine::PointerEventData&) {
    if (!Animates()) return;
    Engine::TweenLocalScale(GetTransform(), glm::vec3(1.0f), TweenDuration)
        .SetEase(Engine::Ease::InBack)
        .SetUpdate(true);
}

} // namespace Vantor::UI::Core
