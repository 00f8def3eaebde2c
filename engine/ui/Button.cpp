/*
 * Turns pointer events and setting changes into two flags and a state tint on the target graphic,
 * and raises OnClick for clicks that arrive while the button is interactable. Nearly every change
 * ends in RefreshTint, which picks the tint afresh from the current flags, so the handlers need
 * not know what was shown before. Disabling instead clears both flags and writes the tint itself.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Button::SetInteractable(bool interactable) {
    if (interactable == _interactable) return;
    _interactable = interactable;
    RefreshTint();
}

bool Button::IsInteractable() const {
    return _interactable && EffectiveGroupState(GetGameObject()).interactable;
}

void Button::SetTargetGraphic(Graphic* graphic) {
    // White multiplies to no change, so the graphic being let go does not keep this button's last
    // colour.
    if (Graphic* previous = _targetGraphic.Get()) previous->SetStateTint(glm::vec4(1.0f));
    _targetGraphic.Reset(graphic);
    RefreshTint();
}

void Button::SetColors(const ButtonColors& colors) {
    _colors = colors;
    RefreshTint();
}

void Button::OnEnable() { RefreshTint(); }

void Button::OnDisable() {
    _pointerDown = false;
    _pointerInside = false;
    // Written directly because RefreshTint would choose the disabled colour when the button is not
    // interactable.
    if (Graphic* graphic = _targetGraphic.Get()) graphic->SetStateTint(_colors.normal);
}

void Button::OnPointerEnter(const PointerEventData&) {
    _pointerInside = true;
    RefreshTint();
}

void Button::OnPointerExit(const PointerEventData&) {
    _pointerInside = false;
    RefreshTint();
}

void Button::OnPointerDown(const PointerEventData&) {
    _pointerDown = true;
    RefreshTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    _pointerDown = false;
    RefreshTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) OnClick.Invoke();
}

void Button::RefreshTint() {
    Graphic* graphic = _targetGraphic.Get();
    if (!graphic) return;
    if (!IsInteractable()) {
        graphic->SetStateTint(_colors.disabled);
    } else if (_pointerDown && _pointerInside) {
        // Sliding off a held button shows normal and sliding back shows pressed again, since
        // leaving does not clear _pointerDown.
        graphic->SetStateTint(_colors.pressed);
    } else {
        graphic->SetStateTint(_colors.normal);
    }
}

} // namespace Engine
