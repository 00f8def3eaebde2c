/*
 * Lets a page animate itself. SetActive traces the call, may bring the page to the front and
 * passes on to Widget::SetActive, which starts AnimateIn or AnimateOut as a routine. Those pick
 * the graph or the fade, and PlayEvent falls back to the same fade when the graph fails, so the
 * page can complete either way.
 */
#include "framework/ui/menu/Menu.h"

#include "animgraph/core/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/TraceKinds.h"

#include <memory>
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
    // Traced before the animation starts, so the call on which a graph first fails is still named
    // "graph" and later ones "fade".
    Vantor::Core::TraceKinds::Menu(menuName, active ? "open" : "close", withAnimation, AnimationKind());
    if (setAsLastChild && active) {
        Engine::GameObject& object = GetGameObject();
        // The last index is the front: among 4 children it is 3. A page without a parent keeps its
        // place.
        if (Engine::GameObject* parent = object.Parent())
            object.SetSiblingIndex(static_cast<int>(parent->ChildCount()) - 1);
    }
    Widget::SetActive(active, withAnimation, std::move(callback));
}

const char* Menu::AnimationKind() const { return UsesGraph() ? "graph" : "fade"; }

Engine::Routine Menu::AnimateIn(std::function<void()> onComplete) {
    if (UsesGraph()) return PlayEvent("Enter", 0.0f, 1.0f, std::move(onComplete));
    return Fade(0.0f, 1.0f, std::move(onComplete));
}

Engine::Routine Menu::AnimateOut(std::function<void()> onComplete) {
    if (UsesGraph()) return PlayEvent("Exit", 1.0f, 0.0f, std::move(onComplete));
    return Fade(1.0f, 0.0f, std::move(onComplete));
}

Engine::Routine Menu::Fade(float from, float to, std::function<void()> onComplete) {
    // Without a group there is no fade to wait for, and the page completes at once.
    if (canvasGroup) co_await FadeTween(from, to);
    if (onComplete) onComplete();
}

// Needs canvasGroup, which each caller checks first.
Engine::Tween Menu::FadeTween(float from, float to) {
    return Engine::TweenProperty<&Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha>(
               *canvasGroup, to, animationDuration)
        .From(from, Engine::FromValue::Absolute, Engine::ApplyFrom::Now)
        .SetUpdate(true);
}

// eventName is taken by value because the routine resumes after the caller's temporary string for
// "Enter" or "Exit" is gone.
Engine::Routine Menu::PlayEvent(std::string eventName, float fadeFrom, float fadeTo,
                                std::function<void()> onComplete) {
    if (!animationPlayer->HasClip(eventName)) {
        GiveUpGraph("has no clip that plays \"" + eventName + "\"");
        if (canvasGroup) co_await FadeTween(fadeFrom, fadeTo);
        if (onComplete) onComplete();
        co_return;
    }
    // The clip completes the page itself, in the frame it ends; this routine only watches the time.
    struct Run {
        std::function<void()> onComplete;
        // Set by whichever comes first, the clip's end or the timeout, so onComplete runs at most
        // once.
        bool over = false;
    };
    auto run = std::make_shared<Run>(Run{std::move(onComplete)});
    animationPlayer->Play(eventName, [run](const std::string&) {
        if (std::exchange(run->over, true)) return;
        if (run->onComplete) run->onComplete();
    });
    // Unscaled, so a pause does not stretch the wait: a start at 12 with a timeout of 5 gives 17.
    const double deadline = Engine::Time::UnscaledNowPrecise() + graphTimeout;
    // The routine's frame keeps the run alive while it waits, so the wait holds a plain pointer: a shared
    // one captured in this co_await expression was released once too often under GCC (AddressSanitizer).
    const Run* watched = run.get();
    co_await Engine::WaitUntil(
        [watched, deadline] { return watched->over || Engine::Time::UnscaledNowPrecise() >= deadline; });
    // If the flag is already set, the clip has completed the page. Otherwise it is claimed here,
    // before ClearAnimation, so a late callback from the player does nothing.
    if (std::exchange(run->over, true)) co_return;
    animationPlayer->ClearAnimation();
    GiveUpGraph("did not complete \"" + eventName + "\" within " + Engine::FormatShortest(graphTimeout) +
                " s");
    if (canvasGroup) co_await FadeTween(fadeFrom, fadeTo);
    if (run->onComplete) run->onComplete();
}

void Menu::GiveUpGraph(const std::string& problem) {
    _graphGivenUp = true;
    const std::string graph =
        animationPlayer->graphAsset.empty() ? animationPlayer->GraphFile() : animationPlayer->graphAsset;
    Engine::Debug::LogWarning("Menu '" + menuName + "': graph '" + graph + "' " + problem +
                              "; the page fades instead");
}

void Menu::OnDisable() {
    // The fade's target is the group and not the game object, so it has to be killed through the
    // group.
    if (canvasGroup) Engine::TweenManager::Current().KillTweensOf(*canvasGroup);
}

} // namespace Vantor::UI::MenuSystem
