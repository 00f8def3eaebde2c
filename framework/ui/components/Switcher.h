#pragma once
// An on/off switch: a track and a handle that slides to the track's right end when on and its left end
// when off, green or red. A click toggles it; a drag further than half the track turns it on (to the
// right) or off (to the left). Each change the player makes is traced as a "switch" line.
//
// SetValue with force refreshes the handle at once even when the value stays; without force an
// unchanged value does nothing. The handle's tweens follow the game's time scale.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"

#include <glm/vec4.hpp>

namespace Vantor::UI::Components {

class Switcher : public Engine::Component, public Engine::IPointerClickHandler, public Engine::IDragHandler {
public:
    float colorFadeDuration = 0.3f;
    float moveDuration = 0.3f;
    Engine::Ease moveEase = Engine::Ease::OutBack;
    // Inset of the handle from the track's ends.
    float posOffSet = 20.0f;
    glm::vec4 onColor{0.0f, 1.0f, 0.0f, 1.0f};
    glm::vec4 offColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Image* container = nullptr;
    Engine::Image* handle = nullptr;
    // The value applied each time the switch is enabled.
    bool initValue = true;
    bool clickSound = true;

    Engine::Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    // Tells OnValueChanged of a real change; the handle stays where it is.
    void SetIsOn(bool value);

    void Awake() override;
    void OnEnable() override;
    virtual void Setup(bool value);
    virtual void Toggle();
    virtual bool SetValue(bool newValue, bool force);
    void OnPointerClick(const Engine::PointerEventData& data) override;
    void OnDrag(const Engine::PointerEventData& data) override;

protected:
    void UpdateUI(bool force);
    // A change the player made, for the trace.
    void RecordChange() const;

private:
    // The interface click, when clickSound asks for it.
    void RaiseClick() const;

    bool _isOn = false;
    float _containerWidth = 0.0f;
    float _handleWidth = 0.0f;
    float _handlePos = 0.0f;
    Engine::Tween _colorTween;
    Engine::Tween _moveTween;
};

} // namespace Vantor::UI::Components
