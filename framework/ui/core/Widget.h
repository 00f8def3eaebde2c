#pragma once
// Base of every interface element that can be shown and hidden, at once or through an animation, with
// a four-state lifecycle reported through OnWidgetStateChanged.
//
//   any       -- animated show ----------------------> AnimateIn -- animation done --> Active
//   any       -- animated hide of a visible widget --> AnimateOut -- animation done --> InActive
//   any       -- animated hide of a hidden widget ---> InActive
//   any       -- show / hide without animation ------> Active / InActive
//
// A new widget is Active until its first SetActive, whatever its visibility. An animated SetActive
// stops every routine of the widget first, so of two quick animated calls only the last completes.

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "framework/VantorFwd.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vantor::UI::Core {

class Widget : public Engine::Component {
public:
    enum class WidgetState { AnimateIn = 0, Active = 1, AnimateOut = 2, InActive = 3 };

    // Callback lists bound by scene builders; the framework itself never raises them.
    class WidgetEvents {
    public:
        Engine::Event<>& AnimateInEvent() { return animateInEvent; }
        Engine::Event<>& AnimateOutEvent() { return animateOutEvent; }
        Engine::Event<>& ActiveEvent() { return activeEvent; }
        Engine::Event<>& InactiveEvent() { return inactiveEvent; }

        Engine::Event<> animateInEvent;
        Engine::Event<> animateOutEvent;
        Engine::Event<> activeEvent;
        Engine::Event<> inactiveEvent;
    };

    Engine::Event<WidgetState> OnWidgetStateChanged;
    Engine::Event<bool> OnSetActive;
    bool registerToWidgetsManager = false;
    WidgetEvents events;
    IWidgetAnimation* WidgetAnimation = nullptr;

    WidgetEvents& Events() { return events; }
    bool IsActive() const { return _isActive; }
    WidgetState CurrentWidgetState() const { return _currentWidgetState; }

    // `callback` may be empty.
    virtual void SetActive(bool active, bool withAnimation, std::function<void()> callback);
    virtual void Toggle();
    // The name the widget registry knows it by.
    virtual std::string GetWidgetName() const { return "Idle"; }

    void Open();
    void Close();
    void SetupWidget();

    void Awake() override;

protected:
    virtual void SetNewWidgetState(WidgetState newState);
    void SetIsActive(bool active) { _isActive = active; }

private:
    // Starts an animation, or finishes at once when the object cannot run routines (a parent is hidden).
    void Animate(Engine::Routine (IWidgetAnimation::*animation)(std::function<void()>),
                 std::function<void()> completion);

    bool _isActive = false;
    WidgetState _currentWidgetState = WidgetState::Active;
};

std::string_view WidgetStateName(Widget::WidgetState state);

} // namespace Vantor::UI::Core
