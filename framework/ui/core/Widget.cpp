/*
 * Drives a widget between shown and hidden. Open, Close and Toggle go through the virtual
 * SetActive, which either switches the object at once or hands a completion to Animate. IsActive
 * takes the wanted value straight away, while an animated call reaches Active or InActive only in
 * its completion, so the two can differ in between.
 */
#include "framework/ui/core/Widget.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "framework/core/TraceKinds.h"
#include "framework/ui/core/IWidgetAnimation.h"
#include "framework/ui/core/WidgetManager.h"

namespace Vantor::UI::Core {

std::string_view WidgetStateName(Widget::WidgetState state) {
    switch (state) {
    case Widget::WidgetState::AnimateIn:
        return "AnimateIn";
    case Widget::WidgetState::Active:
        return "Active";
    case Widget::WidgetState::AnimateOut:
        return "AnimateOut";
    case Widget::WidgetState::InActive:
        return "InActive";
    }
    return "Unknown";
}

void Widget::Awake() { SetupWidget(); }

void Widget::SetupWidget() {
    _isActive = GetGameObject().ActiveSelf();
    // The widget's own animation wins over one found on its object; with neither, a
    // WidgetAnimation set beforehand stays.
    if (auto* own = dynamic_cast<IWidgetAnimation*>(this)) {
        WidgetAnimation = own;
    } else if (auto* sibling = GetComponent<IWidgetAnimation>()) {
        WidgetAnimation = sibling;
    }
    if (!registerToWidgetsManager) return;
    if (WidgetManager* registry = WidgetManager::Instance()) {
        registry->RegisterWidget(this);
    } else {
        Engine::Debug::LogWarning("Widget '" + GetGameObject().Name() +
                                  "' asks for the widget registry, but there is none");
    }
}

void Widget::Open() { SetActive(true, true, {}); }
void Widget::Close() { SetActive(false, true, {}); }
void Widget::Toggle() { SetActive(!_isActive, true, {}); }

void Widget::SetActive(bool active, bool withAnimation, std::function<void()> callback) {
    _isActive = active;
    Engine::GameObject& object = GetGameObject();
    if (!withAnimation || !WidgetAnimation) {
        SetNewWidgetState(active ? WidgetState::Active : WidgetState::InActive);
        object.SetActive(active);
        OnSetActive.Invoke(active);
        if (callback) callback();
        return;
    }

    StopAllRoutines();
    if (active) {
        // The object has to be active before Animate, which would otherwise complete at once
        // instead of running the entrance.
        object.SetActive(true);
        OnSetActive.Invoke(true);
        SetNewWidgetState(WidgetState::AnimateIn);
        // The callback runs while the state is still AnimateIn; Active is reported after it.
        Animate(&IWidgetAnimation::AnimateIn, [this, callback = std::move(callback)] {
            if (callback) callback();
            SetNewWidgetState(WidgetState::Active);
        });
    } else if (!object.ActiveSelf()) {
        // Already hidden, so there is nothing to animate, but listeners and the callback are still
        // told, so a waiting caller can go on.
        SetNewWidgetState(WidgetState::InActive);
        OnSetActive.Invoke(false);
        if (callback) callback();
    } else {
        SetNewWidgetState(WidgetState::AnimateOut);
        Animate(&IWidgetAnimation::AnimateOut, [this, callback = std::move(callback)] {
            OnSetActive.Invoke(_isActive);
            SetNewWidgetState(WidgetState::InActive);
            if (callback) callback();
            // Comes last, so the listeners and the callback run before the object is switched off.
            GetGameObject().SetActive(false);
        });
    }
}

void Widget::Animate(Engine::Routine (IWidgetAnimation::*animation)(std::function<void()>),
                     std::function<void()> completion) {
    if (GetGameObject().ActiveInHierarchy()) {
        StartRoutine((WidgetAnimation->*animation)(std::move(completion)));
    } else {
        // Finishing here keeps the state from staying at AnimateIn or AnimateOut.
        completion();
    }
}

void Widget::SetNewWidgetState(WidgetState newState) {
    // Asking for the current state reports nothing: showing a new widget without animation leaves
    // it Active and raises only OnSetActive.
    if (newState == _currentWidgetState) return;
    _currentWidgetState = newState;
    Vantor::Core::TraceKinds::WidgetState(GetGameObject().Name(), WidgetStateName(newState));
    OnWidgetStateChanged.Invoke(newState);
}

} // namespace Vantor::UI::Core
