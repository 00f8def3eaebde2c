#pragma once
// Something an interface element draws, and what the pointer hits: an Image or a Text.
// Graphics draw in hierarchy order (later siblings on top) and a pointer hits the topmost raycast
// target under it, even a fully transparent one, which makes an invisible image a touch area.

#include "engine/core/Component.h"
#include "engine/ui/CanvasDrawList.h"

#include <glm/vec4.hpp>

namespace Engine {

class Graphic : public Component {
public:
    const glm::vec4& Color() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // A control's state shown on its graphic (a button pressed or disabled), kept separate from the
    // colour so that the control never overwrites what game code chose. Multiplies the colour.
    const glm::vec4& StateTint() const { return _stateTint; }
    void SetStateTint(const glm::vec4& tint) { _stateTint = tint; }

    // Fills in the kind and content of the item; place and colour are already in it. False when there
    // is nothing to draw. `pixelsPerUnit` is the screen size of one unit of the element's height.
    virtual bool Describe(CanvasDrawItem& item, float pixelsPerUnit) const = 0;

    // Final: they enter the graphic in the registry the event system and the draw list walk.
    void OnEnable() final;
    void OnDisable() final;

protected:
    Graphic() = default;

private:
    glm::vec4 _color{1.0f};
    glm::vec4 _stateTint{1.0f};
    bool _raycastTarget = true;
};

} // namespace Engine
