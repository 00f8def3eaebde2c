/*
 * Keeps a value within a range and shows it through a fill and a handle. Setters and pointer
 * events both end in Set, which clamps, moves the visuals and then notifies. Pointer positions
 * first become a fraction of the area the handle or fill moves in.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {

RectTransform* RectOf(GameObject* object) {
    return object ? dynamic_cast<RectTransform*>(&object->GetTransform()) : nullptr;
}

WeakRef<GameObject> OwnerOf(RectTransform* rect) { return rect ? &rect->GetGameObject() : nullptr; }

} // namespace

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Clamps the value to the new range: lowering the maximum to 5 under a value of 8 gives 5 and
    // notifies.
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (_maxValue == _minValue) return 0.0f;
    return (_value - _minValue) / (_maxValue - _minValue);
}

void Slider::SetNormalizedValue(float normalized) {
    // Works for a reversed range too: from 10 to 0, a fraction of 0.25 gives 7.5.
    Set(_minValue + (_maxValue - _minValue) * std::clamp(normalized, 0.0f, 1.0f), true);
}

bool Slider::IsInteractable() const {
    // Holds back pointer input only; code can still set the value.
    return _interactable && EffectiveGroupState(GetGameObject()).interactable;
}

void Slider::SetFillRect(RectTransform* fill) {
    _fill = OwnerOf(fill);
    UpdateVisuals();
}

RectTransform* Slider::FillRect() const { return RectOf(_fill.Get()); }

void Slider::SetHandleRect(RectTransform* handle) {
    _handle = OwnerOf(handle);
    UpdateVisuals();
}

RectTransform* Slider::HandleRect() const { return RectOf(_handle.Get()); }

void Slider::OnPointerDown(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::Set(float value, bool notify) {
    // The range may be given either way round while it is being set up.
    const float clamped = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    const bool changed = clamped != _value;
    _value = clamped;
    // Runs even when the value is unchanged, since a new range alone moves the fraction. It
    // precedes the event, so listeners find the visuals up to date.
    UpdateVisuals();
    if (changed && notify) OnValueChanged.Invoke(_value);
}

void Slider::SetFromPointer(glm::vec2 screenPosition) {
    const RectTransform* area = nullptr;
    // The parent is measured, not the handle or fill itself, because those move with the value.
    // The slider's own rectangle is the last resort.
    if (const RectTransform* handle = HandleRect()) area = RectOf(handle->GetGameObject().Parent());
    if (const RectTransform* fill = FillRect(); !area && fill) area = RectOf(fill->GetGameObject().Parent());
    if (!area) area = RectOf(&GetGameObject());
    if (!area) return;
    const std::optional<glm::vec2> local = area->ScreenPointToLocal(screenPosition);
    const ElementRect rect = area->Rect();
    if (!local || rect.Size().x <= 0.0f) return;
    // Local points have the pivot at zero, so the left edge is subtracted first: with the edge at
    // -50 and a width of 200, x = 0 gives 0.25.
    SetNormalizedValue((local->x - rect.min.x) / rect.Size().x);
}

void Slider::UpdateVisuals() {
    const float normalized = NormalizedValue();
    if (RectTransform* fill = FillRect()) {
        Image* image = fill->GetGameObject().GetComponent<Image>();
        if (image && image->FillMethod() != ImageFillMethod::None) {
            image->SetFillAmount(normalized);
            // A filled image spans its whole parent and shows the value by its fill amount;
            // shrinking its anchors as well would apply the value twice.
            fill->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        } else {
            fill->SetAnchors(glm::vec2(0.0f), glm::vec2(normalized, 1.0f));
        }
    }
    // Equal x anchors pin the handle at the value's point, so its width stays its own.
    if (RectTransform* handle = HandleRect()) handle->SetAnchors({normalized, 0.0f}, {normalized, 1.0f});
}

} // namespace Engine
