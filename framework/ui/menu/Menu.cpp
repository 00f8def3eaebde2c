#include "framework/ui/menu/Menu.h"

#include "animgraph/core/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/TraceKinds.h"

#include <utility>

namespace Vantor::UI::MenuSystem {

void Menu::Awake() {
    SetupWidget();
    if (!canvasGroup) canvasGroup = GetComponent<Engine::CanvasGroup>();
}

void Menu::SetupMenu(MenuManager* menuManager) {
    SetupWidget();
    _menuManager = menuManager;
    if (!resetPos) return;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform()))
        rect->SetAnchoredPosition({0.0f, 0.0f});
}

void Menu::SetActive(bool active, bool withAnimation, std::function<void()> callback) {
    Vantor::Core::TraceKinds::Menu(menuName, active ? "open" : "close", withAnimation, AnimationKind());
    if (setAsLastChild && active) {
        Engine::GameObject& object = GetGameObject();
        if (Engine::GameObject* parent = object.Parent())
            object.SetSiblingIndex(static_cast<int>(parent->ChildCount()) - 1);
    }
    Widget::SetActive(active, withAnimation, std::move(callback));
}

const char* Menu::AnimationKind() const { return animationPlayer ? "graph" : "fade"; }

Engine::Routine Menu::AnimateIn(std::function<void()> onComplete) {
    if (animationPlayer) return PlayEvent("Enter", std::move(onComplete));
    return Fade(0.0f, 1.0f, std::move(onComplete));
}

Engine::Routine Menu::AnimateOut(std::function<void()> onComplete) {
    if (animationPlayer) return PlayEvent("Exit", std::move(onComplete));
    return Fade(1.0f, 0.0f, std::move(onComplete));
}

Engine::Routine Menu::Fade(float from, float to, std::function<void()> onComplete) {
    if (canvasGroup) {
        co_await Engine::TweenProperty<&Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha>(
            *canvasGroup, to, animationDuration)
            .From(from, Engine::FromValue::Absolute, Engine::ApplyFrom::Now)
            .SetUpdate(true);
    }
    if (onComplete) onComplete();
}

Engine::Routine Menu::PlayEvent(const char* eventName, std::function<void()> onComplete) {
    animationPlayer->Play(eventName, [onComplete = std::move(onComplete)](const std::string&) {
        if (onComplete) onComplete();
    });
    co_return;
}

void Menu::OnDisable() {
    if (canvasGroup) Engine::TweenManager::Current().KillTweensOf(*canvasGroup);
}

} // namespace Vantor::UI::MenuSystem
