#pragma once
// A full-screen page of the interface, found by its name in the menu registry. It is its own show and
// hide animation: a real-time fade of its group alpha, or, with an animation player, the graph events
// "Enter" and "Exit". Each open and close is traced as a "menu" line.
//
// Opening an open menu with animation runs its entrance again from the start (the fade from 0). With
// setAsLastChild a menu is moved to the front each time it opens, so the latest opened draws on top.

#include "animgraph/KinetraFwd.h"
#include "engine/EngineFwd.h"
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
    Engine::Routine PlayEvent(const char* eventName, std::function<void()> onComplete);

    MenuManager* _menuManager = nullptr;
};

} // namespace Vantor::UI::MenuSystem
