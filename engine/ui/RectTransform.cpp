/*
 * Answers where an element is by asking for its placement at the current screen size on each call,
 * then converting that to the units wanted.
 */
#include "engine/ui/RectTransform.h"

#include "engine/app/Screen.h"
#include "engine/ui/ElementPlacement.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace Engine {
namespace {

ElementPlacement CurrentPlacement(const RectTransform& rect) {
    return PlacementOf(rect.GetGameObject(), glm::vec2(Screen::Size()));
}

} // namespace

float RectTransform::ZRotation() const { return glm::roll(LocalRotation()); }

ElementRect RectTransform::Rect() const { return CurrentPlacement(*this).LocalRect(); }

// Screen pixels divided by the canvas scale: at scale 2, an edge at 200 pixels lies at 100 units.
ElementRect RectTransform::CanvasRect() const {
    const ElementPlacement placement = CurrentPlacement(*this);
    ElementRect rect = placement.ScreenRect();
    rect.min /= placement.canvasScale;
    rect.max /= placement.canvasScale;
    rect.pivot /= placement.canvasScale;
    return rect;
}

ElementRect RectTransform::ScreenRect() const { return CurrentPlacement(*this).ScreenRect(); }

std::optional<glm::vec2> RectTransform::ScreenPointToLocal(glm::vec2 screenPoint) const {
    const glm::mat3 toScreen = CurrentPlacement(*this).toScreen;
    // A zero determinant has no inverse to map the point back with.
    if (glm::determinant(toScreen) == 0.0f) return std::nullopt;
    // The third component of 1 makes the matrix's translation apply.
    return glm::vec2(glm::inverse(toScreen) * glm::vec3(screenPoint, 1.0f));
}

} // namespace Engine
