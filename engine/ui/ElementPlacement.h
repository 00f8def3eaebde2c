#pragma once
// How an element's own units map to screen pixels, worked out from its canvas down.

#include "engine/EngineFwd.h"
#include "engine/ui/ElementRect.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace Engine {

struct ElementPlacement {
    // From the element's own units (pivot at the origin) to screen pixels.
    glm::mat3 toScreen{1.0f};
    glm::vec2 size{0.0f};
    glm::vec2 pivot{0.5f};
    // Pixels per canvas unit of the element's canvas.
    float canvasScale = 1.0f;

    ElementRect LocalRect() const;
    // Exact unless a non-uniform scale meets a turn further up, which would shear the rectangle.
    ElementRect ScreenRect() const;
    // Whether the point lies in ScreenRect, worked out without its angle.
    bool ContainsScreenPoint(glm::vec2 point) const;
    // Pixels per unit along the element's own y axis: what a text's height scales by.
    float VerticalScale() const;
};

// The canvas's own rectangle covers the screen.
ElementPlacement PlaceCanvasRoot(const Canvas& canvas, glm::vec2 screenSize);
ElementPlacement PlaceChild(const ElementPlacement& parent, const Transform& child);
// Works up the parents to the nearest canvas. An element with no canvas above it sits in a
// screen-sized rectangle at one pixel per unit.
ElementPlacement PlacementOf(const GameObject& object, glm::vec2 screenSize);

} // namespace Engine
