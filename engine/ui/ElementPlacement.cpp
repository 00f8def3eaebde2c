/*
 * Works out where elements land on the screen by chaining one affine matrix per level, starting
 * from the canvas root. Each placement puts the element's pivot at its local origin, so a child is
 * placed by finding its anchor point in the parent's units and multiplying its own matrix onto the
 * parent's. PlacementOf climbs to a canvas and builds the chain on the way back, while a walk from
 * the top can call PlaceCanvasRoot and PlaceChild directly. Screen rectangles and hit tests both
 * read the result through OnScreen, so they agree on the shape.
 */
#include "engine/ui/ElementPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

namespace Engine {
namespace {

glm::vec2 Apply(const glm::mat3& matrix, glm::vec2 point) {
    return glm::vec2(matrix * glm::vec3(point, 1.0f));
}

glm::vec2 PivotOf(const Transform& transform) {
    const auto* rect = dynamic_cast<const RectTransform*>(&transform);
    return rect ? rect->Pivot() : glm::vec2(0.5f);
}

// Translation, then the turn, then the scale, as a 2D affine matrix.
glm::mat3 LocalMatrix(glm::vec2 translation, float angle, glm::vec2 scale) {
    // glm matrices are built from columns: the first two are the turned and scaled axes, the third
    // is where the origin lands.
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return glm::mat3(glm::vec3(cosine * scale.x, sine * scale.x, 0.0f),
                     glm::vec3(-sine * scale.y, cosine * scale.y, 0.0f), glm::vec3(translation, 1.0f));
}

// The element's rectangle on the screen, in its own turned frame about its pivot.
struct TurnedBox {
    glm::vec2 pivot;
    glm::vec2 across;
    glm::vec2 up;
    glm::vec2 low;
    glm::vec2 high;
};

TurnedBox OnScreen(const ElementPlacement& placement) {
    const ElementRect local = placement.LocalRect();
    TurnedBox box;
    box.pivot = Apply(placement.toScreen, glm::vec2(0.0f));
    const glm::vec2 xAxis(placement.toScreen[0]);
    const float length = glm::length(xAxis);
    // An x scale of zero leaves no direction to normalise, so the box counts as unturned instead
    // of dividing by zero.
    box.across = length > 0.0f ? xAxis / length : glm::vec2(1.0f, 0.0f);
    // Taken at a right angle to across, not from the matrix's own y axis, so the frame stays
    // orthonormal and dot products measure pixels.
    box.up = glm::vec2(-box.across.y, box.across.x);
    // Opposite corners, seen in the turned frame, bound the unturned rectangle.
    const glm::vec2 a = Apply(placement.toScreen, local.min) - box.pivot;
    const glm::vec2 b = Apply(placement.toScreen, local.max) - box.pivot;
    const glm::vec2 unturnedA(glm::dot(a, box.across), glm::dot(a, box.up));
    const glm::vec2 unturnedB(glm::dot(b, box.across), glm::dot(b, box.up));
    // A negative scale can swap the two corners along an axis; sorting them keeps low below high,
    // which the containment test relies on.
    box.low = glm::min(unturnedA, unturnedB);
    box.high = glm::max(unturnedA, unturnedB);
    return box;
}

} // namespace

ElementRect ElementPlacement::LocalRect() const {
    // A size of (200, 50) with pivot (0.5, 0) spans (-100, 0) to (100, 50).
    const glm::vec2 min = -pivot * size;
    return {min, min + size, glm::vec2(0.0f), 0.0f};
}

ElementRect ElementPlacement::ScreenRect() const {
    const TurnedBox box = OnScreen(*this);
    return {box.pivot + box.low, box.pivot + box.high, box.pivot, std::atan2(box.across.y, box.across.x)};
}

bool ElementPlacement::ContainsScreenPoint(glm::vec2 point) const {
    const TurnedBox box = OnScreen(*this);
    const glm::vec2 offset = point - box.pivot;
    const glm::vec2 unturned(glm::dot(offset, box.across), glm::dot(offset, box.up));
    return glm::all(glm::greaterThanEqual(unturned, box.low)) &&
           glm::all(glm::lessThanEqual(unturned, box.high));
}

float ElementPlacement::VerticalScale() const { return glm::length(glm::vec2(toScreen[1])); }

ElementPlacement PlaceCanvasRoot(const Canvas& canvas, glm::vec2 screenSize) {
    const float scale = canvas.ScaleFactor(screenSize);
    ElementPlacement root;
    // Divided here and multiplied back by the matrix, so the root covers exactly the screen.
    // ScaleFactor's fallback of 1 keeps an empty screen from dividing by zero.
    root.size = screenSize / scale;
    root.pivot = PivotOf(canvas.GetTransform());
    root.canvasScale = scale;
    // Putting the pivot at this point brings the rectangle's bottom-left corner to (0, 0).
    root.toScreen = LocalMatrix(root.pivot * screenSize, 0.0f, glm::vec2(scale));
    return root;
}

ElementPlacement PlaceChild(const ElementPlacement& parent, const Transform& child) {
    const auto* rect = dynamic_cast<const RectTransform*>(&child);
    // An object without a RectTransform is passed through: its own transform is ignored and its
    // children anchor to the parent's rectangle.
    if (!rect) return parent;
    const glm::vec2 parentMin = -parent.pivot * parent.size;
    const glm::vec2 anchorMin = parentMin + rect->AnchorMin() * parent.size;
    const glm::vec2 anchorMax = parentMin + rect->AnchorMax() * parent.size;
    // In a parent 400 wide with pivot 0.5, anchors 0 and 1 lie at -200 and 200, so a child pivot
    // of 0.5 gives 0. A size delta of -20 then makes the child 380 wide, from -190 to 190.
    const glm::vec2 anchorPoint = anchorMin + (anchorMax - anchorMin) * rect->Pivot();
    const glm::vec3& scale = rect->LocalScale();
    ElementPlacement placement;
    placement.size = anchorMax - anchorMin + rect->SizeDelta();
    placement.pivot = rect->Pivot();
    placement.canvasScale = parent.canvasScale;
    placement.toScreen = parent.toScreen * LocalMatrix(anchorPoint + rect->AnchoredPosition(),
                                                       rect->ZRotation(), glm::vec2(scale.x, scale.y));
    return placement;
}

ElementPlacement PlacementOf(const GameObject& object, glm::vec2 screenSize) {
    if (const auto* canvas = object.GetComponent<Canvas>()) return PlaceCanvasRoot(*canvas, screenSize);
    if (const GameObject* parent = object.Parent())
        return PlaceChild(PlacementOf(*parent, screenSize), object.GetTransform());
    ElementPlacement screen;
    screen.size = screenSize;
    // With the pivot at the corner and an identity matrix, local units are screen pixels measured
    // from the bottom-left.
    screen.pivot = glm::vec2(0.0f);
    return PlaceChild(screen, object.GetTransform());
}

} // namespace Engine
