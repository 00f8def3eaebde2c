#pragma once
// Base of the framework's buttons: a click raises the interface click (InterfaceClicks), punches the
// button's scale and is traced as a "button" line; the pointer coming on and off grows and shrinks it. The
// punch and the hover scaling run on real time, so they also play during a pause, and only while the button
// is Active: a button still animating in or out acts on a click without them.
//
// A button is never entered in the widget registry: its creation hook replaces the widget's set-up.

#include "engine/EngineFwd.h"
#include "engine/events/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/ui/core/Widget.h"

#include <string>
#include <string_view>

namespace Vantor::UI::Core {

class SimpleButton : public Widget, public Engine::IPointerEnterHandler, public Engine::IPointerExitHandler {
public:
    static constexpr float HoverScale = 1.1f;
    static constexpr float TweenDuration = 0.2f;
    static constexpr float ClickPunch = 0.1f;

    // Taken from the button's own object at creation when left empty.
    Engine::Button* button = nullptr;
    // When set, the caption of the first text label among the button's children at creation.
    std::string text;
    bool useAnimation = true;
    bool clickSound = true;
    bool debugMode = false;

    // A descriptive name for people reading logs and tools; the game never acts on it.
    virtual std::string GetButtonName() const = 0;

    void Awake() override;
    void OnDisable() override;
    void OnPointerEnter(const Engine::PointerEventData& data) override;
    void OnPointerExit(const Engine::PointerEventData& data) override;

protected:
    virtual void Click();
    // The kind of button, as the "button" trace line names it in "button_type" ("type" is the line's own).
    virtual std::string_view TypeName() const = 0;

private:
    bool Animates() const { return useAnimation && CurrentWidgetState() == WidgetState::Active; }

    Engine::Subscription _clicked;
};

} // namespace Vantor::UI::Core
