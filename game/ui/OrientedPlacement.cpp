/*
 * Compares the screen's orientation with the one last placed for and, on a change, writes the
 * matching placement to the element's rectangle.
 */
#include "game/ui/OrientedPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace Fendra::UI {

bool IsLandscape(glm::vec2 screenSize) { return screenSize.x > screenSize.y; }

void OrientedPlacement::Place() {
    // Asked every frame: the screen's way up is checked before anything else.
    const bool inLandscape = IsLandscape(glm::vec2(Engine::Runtime::Current().ScreenSize()));
    // An empty optional equals neither true nor false, so the first call gets past this check in
    // either orientation.
    if (_placedInLandscape == inLandscape) return;
    auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    if (!rect) return;
    // Set once the rectangle is found, so that a failed cast leaves the next call to try again.
    _placedInLandscape = inLandscape;
    const Placement& placement = inLandscape ? landscape : portrait;
    rect->SetAnchors(placement.anchor, placement.anchor);
    rect->SetPivot(placement.pivot.value_or(placement.anchor));
    rect->SetAnchoredPosition(placement.position);
    rect->SetSizeDelta(placement.size);
}

} // namespace Fendra::UI
