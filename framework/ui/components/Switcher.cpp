/*
 * Clicks and drags both end in SetValue, which stores the value through SetIsOn, moves the handle
 * and traces the change. Enabling takes the same path with force, which snaps the handle instead
 * of sliding it. Awake has to measure the track and the handle before the first UpdateUI, since
 * both end positions come from _handlePos.
 */
#include "framework/ui/components/Switcher.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/TraceKinds.h"
#include "framework/ui/core/InterfaceClicks.h"

#include <cmath>
#include <optional>

namespace Vantor::UI::Components {
namespace {

Engine::RectTransform* RectOf(const Engine::Image* image) {
    return image ? dynamic_cast<Engine::RectTransform*>(&image->GetTransform()) : nullptr;
}

float WidthOf(const Engine::Image* image) {
    const Engine::RectTransform* rect = RectOf(image);
    return rect ? rect->Rect().Size().x : 0.0f;
}

} // namespace

void Switcher::Awake() {
    _containerWidth = WidthOf(container);
    _handleWidth = WidthOf(handle);
    // How far the handle sits to either side: a track of 200, a handle of 60 and an inset of 20
    // give 100 - 30 - 20 = 50, so on is +50 and off is -50.
    _handlePos = _containerWidth * 0.5f - _handleWidth * 0.5f - posOffSet;
}

// Forced, because the stored value may already equal initValue while the handle has not been
// placed yet.
void Switcher::OnEnable() { Setup(initValue); }

void Switcher::Setup(bool value) { SetValue(value, true); }

void Switcher::SetIsOn(bool value) {
    if (value == _isOn) return;
    _isOn = value;
    // The value is stored first, so a listener that reads IsOn sees the new one.
    OnValueChanged.Invoke(value);
}

bool Switcher::SetValue(bool newValue, bool force) {
    if (newValue == _isOn && !force) return false;
    SetIsOn(newValue);
    UpdateUI(force);
    // A forced call is set-up and not the player's act, so it leaves no trace.
    if (!force) RecordChange();
    return true;
}

void Switcher::Toggle() {
    SetValue(!IsOn(), false);
    RaiseClick();
}

void Switcher::OnPointerClick(const Engine::PointerEventData& data) {
    // The end of a drag clicks too; the drag has already decided.
    if (!data.dragging) Toggle();
}

void Switcher::OnDrag(const Engine::PointerEventData& data) {
    // The pointer is in screen pixels, the track's width in its own units: measure the drag in those.
    const Engine::RectTransform* track = RectOf(container);
    if (!track) return;
    const std::optional<glm::vec2> press = track->ScreenPointToLocal(data.pressPosition);
    const std::optional<glm::vec2> now = track->ScreenPointToLocal(data.position);
    if (!press || !now) return;
    // Positive to the left. On a track of 200, a pull from 40 to -70 gives 110, past the 100
    // needed, and switches off.
    const float d = press->x - now->x;
    if (std::abs(d) <= _containerWidth * 0.5f) return;
    // SetValue returns false once the value is reached, so further drag events the same way raise
    // no more clicks.
    if (SetValue(d <= 0.0f, false)) RaiseClick();
}

void Switcher::UpdateUI(bool force) {
    Engine::RectTransform* handleRect = RectOf(handle);
    if (!handle || !handleRect) return;
    const glm::vec4 color = _isOn ? onColor : offColor;
    const glm::vec2 position{_isOn ? _handlePos : -_handlePos, handleRect->AnchoredPosition().y};
    // A snap must not be undone by a slide still on its way.
    _colorTween.Kill();
    _moveTween.Kill();
    if (force) {
        handle->SetColor(color);
        handleRect->SetAnchoredPosition(position);
        return;
    }
    _colorTween = Engine::TweenProperty<&Engine::Image::Color, &Engine::Image::SetColor>(*handle, color,
                                                                                         colorFadeDuration);
    _moveTween = Engine::TweenProperty<&Engine::RectTransform::AnchoredPosition,
                                       &Engine::RectTransform::SetAnchoredPosition>(*handleRect, position,
                                                                                    moveDuration)
                     .SetEase(moveEase);
}

void Switcher::RecordChange() const { Vantor::Core::TraceKinds::Switch(GetGameObject().Name(), _isOn); }

void Switcher::RaiseClick() const {
    if (clickSound) Core::InterfaceClicks::OnClick.Invoke();
}

} // namespace Vantor::UI::Components
