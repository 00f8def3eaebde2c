#pragma once
// The transform of an interface element: a rectangle placed relative to its parent's rectangle.
//
// An object becomes an interface element with `object.UseTransform<RectTransform>()`, right after it
// is created. Anchors are fractions of the parent's rectangle (0 left or bottom, 1 right or top):
// equal anchors pin the element to a point of the parent, separate ones stretch it with the parent. The
// pivot (fractions of the element's own rectangle) is the point the anchored position places, and
// the point the element scales and turns about; only the turn about z counts.
//
// The anchored position is the local position's x and y, so that moving the local position moves the
// element from its anchors. The world matrices of Transform do not know about anchors: reparent
// interface elements with worldPositionStays = false and ask this class where they are.
//
// An object without a RectTransform between a canvas and its elements passes its parent's rectangle
// through unchanged.

#include "engine/core/Transform.h"
#include "engine/ui/ElementRect.h"

#include <glm/vec2.hpp>
#include <optional>

namespace Engine {

class RectTransform final : public Transform {
public:
    explicit RectTransform(GameObject& owner) : Transform(owner) {}

    glm::vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 anchor) { _anchorMin = anchor; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 anchor) { _anchorMax = anchor; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
    glm::vec2 AnchoredPosition() const { return {LocalPosition().x, LocalPosition().y}; }
    void SetAnchoredPosition(glm::vec2 position) { SetLocalPosition({position, LocalPosition().z}); }
    // How much larger the element is than the span between its anchors.
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 sizeDelta) { _sizeDelta = sizeDelta; }
    // The turn about z, in radians.
    float ZRotation() const;

    // These follow the parents' rectangles up to the canvas, for the current runtime's screen.
    // In the element's own units, with the pivot at the origin.
    ElementRect Rect() const;
    // In canvas units, from the canvas's bottom-left corner.
    ElementRect CanvasRect() const;
    // In screen pixels, from the screen's bottom-left corner.
    ElementRect ScreenRect() const;
    // The screen point in the element's own units (those of Rect); none while the element is squashed
    // flat by a zero scale.
    std::optional<glm::vec2> ScreenPointToLocal(glm::vec2 screenPoint) const;

private:
    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100.0f};
};

} // namespace Engine
