#pragma once
// A button: OnClick is raised when a pointer that went down on it comes up over it, while it and
// its canvas groups are interactable.
//
// With a target graphic, the button tints it to show its state (ButtonColors); the tint multiplies
// the graphic's own colour, which stays the game's to set.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"

#include <glm/vec4.hpp>

namespace Engine {

struct ButtonColors {
    glm::vec4 normal{1.0f};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button final : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public ICanvasGroupChangedHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable, and so are all its canvas groups.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ButtonColors& Colors() const { return _colors; }
    void SetColors(const ButtonColors& colors);

    Event<> OnClick;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnCanvasGroupChanged() override { RefreshTint(); }

private:
    void RefreshTint();

    bool _interactable = true;
    bool _pointerDown = false;
    bool _pointerInside = false;
    WeakRef<Graphic> _targetGraphic;
    ButtonColors _colors;
};

} // namespace Engine
