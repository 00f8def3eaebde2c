#pragma once
// A full-screen page of the interface, found by its name in the menu registry. It is its own show and
// hide animation: a real-time fade of its group alpha, or, with an animation player, the graph events
// "Enter" and "Exit". Each open and close is traced as a "menu" line.
//
// A page must always finish opening and closing, or it stays drawn over whatever comes next. So a graph
// that cannot play (its file was refused, it has no clip for the event, or the clip does not complete
// within graphTimeout seconds of real time) is given up: the page warns once, naming the graph and
// itself, and fades from then on.
//
// Opening an open menu with animation runs its entrance again from the start (the fade from 0). With
// setAsLastChild a menu is moved to the front each time it opens, so the latest opened draws on top.

#include "animgraph/KinetraFwd.h"
#include "engine/EngineFwd.h"
#include "engine/tween/Tween.h"
#include "framework/VantorFwd.h"
#include "framework/ui/core/IWidgetAnimation.h"
#include "framework/ui/core/Widget.h"

#include <string>

namespace Vantor::UI::MenuSystem {

class Menu : public Core::Widget, public Core::IWidgetAnimation {
public:
    std::string menuName = "Menu Name";
    bool resetPos = true;
    bool setAsLastChild = true;
    // Seconds of the fade in and of the fade out.
    float animationDuration = 1.0f;
    // Taken from the menu's own object at creation when left empty.
    Engine::CanvasGroup* canvasGroup = nullptr;
    // When set, it plays "Enter" and "Exit" instead of the fade.
    Kinetra::Core::AnimationPlayer* animationPlayer = nullptr;
    // Seconds of real time a clip of the graph may take before the page gives up on the graph.
    float graphTimeout = 5.0f;

    const std::string& MenuName() const { return menuName; }
    MenuManager* GetMenuManager() const { return _menuManager; }

    virtual void SetupMenu(MenuManager* menuManager);
    void SetActive(bool active, bool withAnimation, std::function<void()> callback) override;
    Engine::Routine AnimateIn(std::function<void()> onComplete) override;
    Engine::Routine AnimateOut(std::function<void()> onComplete) override;

    void Awake() override;
    void OnDisable() override;

protected:
    // "fade" or "graph", as the trace names the way a menu animates.
    virtual const char* AnimationKind() const;

private:
    Engine::Routine Fade(float from, float to, std::function<void()> onComplete);
    Engine::Tween FadeTween(float from, float to);
    // Plays the graph's clip for the event, or, when the graph cannot play it, the fade.
    Engine::Routine PlayEvent(std::string eventName, float fadeFrom, float fadeTo,
                              std::function<void()> onComplete);
    // Fades instead of the graph from now on, after one warning naming `problem`.
    void GiveUpGraph(const std::string& problem);
    bool UsesGraph() const { return animationPlayer && !_graphGivenUp; }

    MenuManager* _menuManager = nullptr;
    bool _graphGivenUp = false;
};

} // namespace Vantor::UI::MenuSystem
