/*
 * Keeps the canvas in the shared element registry while it is enabled, and works out its screen
 * scale from the reference resolution.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/EventSystem.h"

#include <cmath>
#include <glm/exponential.hpp>

namespace Engine {

void Canvas::SetSortingOrder(int order) {
    if (order == _sortingOrder) return;
    _sortingOrder = order;
    // A canvas that is not enabled needs no mark, because adding it on enable marks the list
    // unsorted anyway.
    if (IsActiveAndEnabled()) EventSystem::Current().Elements().MarkUnsorted();
}

float Canvas::ScaleFactor(glm::vec2 screenSize) const {
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || _referenceResolution.x <= 0.0f ||
        _referenceResolution.y <= 0.0f)
        return 1.0f;
    // A 2160x1920 screen against 1080x1920 gives logs 1 and 0; a match of 0.5 blends them to 0.5,
    // a scale of about 1.41.
    const glm::vec2 logRatio = glm::log2(screenSize / _referenceResolution);
    return std::exp2(std::lerp(logRatio.x, logRatio.y, _matchWidthOrHeight));
}

void Canvas::OnEnable() { EventSystem::Current().Elements().Add(*this); }

void Canvas::OnDisable() { EventSystem::Current().Elements().Remove(*this); }

} // namespace Engine
