#pragma once
// A value between a minimum and a maximum, shown left to right and set by pressing or dragging on it.
//
// The slider places the visuals it is given: the fill rectangle spans from the left of its parent to
// the value (or, when it holds a filled Image, spans the parent and fills to the value), and the
// handle rectangle's anchors sit at the value. A pointer sets the value from where it is across the
// handle's parent, else the fill's parent, else the slider's own rectangle.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class Slider final : public Component,
                     public IPointerDownHandler,
                     public IInitializePotentialDragHandler,
                     public IDragHandler {
public:
    // Changing the range keeps the value inside it, and tells OnValueChanged if that moved it.
    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    float Value() const { return _value; }
    // Clamped to the range; OnValueChanged hears of it only when the value really changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum; 0 for an empty range.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable, and so are all its canvas groups.
    bool IsInteractable() const;

    void SetFillRect(RectTransform* fill);
    RectTransform* FillRect() const;
    void SetHandleRect(RectTransform* handle);
    RectTransform* HandleRect() const;

    Event<float> OnValueChanged;

    void OnEnable() override { UpdateVisuals(); }
    void OnPointerDown(const PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    void Set(float value, bool notify);
    void SetFromPointer(glm::vec2 screenPosition);
    void UpdateVisuals();

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _interactable = true;
    // Transforms are not Objects; the objects that own them are held instead.
    WeakRef<GameObject> _fill;
    WeakRef<GameObject> _handle;
};

} // namespace Engine
