/*
 * Compares the screen size with the last one fitted, on waking and on each update, and rewrites
 * the canvas's reference resolution and match value when it differs.
 */
#include "game/ui/FitCanvasToScreen.h"

#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/ui/OrientedPlacement.h"

#include <algorithm>

namespace Fendra::UI {

void FitCanvasToScreen::Fit() {
    const glm::ivec2 screenSize = Engine::Runtime::Current().ScreenSize();
    if (_fittedTo == screenSize) return;
    auto* canvas = GetComponent<Engine::Canvas>();
    const glm::vec2 screen(screenSize);
    if (!canvas || screen.x <= 0.0f || screen.y <= 0.0f) return;
    // Recorded only past the checks above, so a missing canvas or an empty screen is tried again
    // on the next update.
    _fittedTo = screenSize;
    const glm::vec2 current = canvas->ReferenceResolution();
    const float shortSide = std::min(current.x, current.y);
    const float longSide = std::max(current.x, current.y);
    const glm::vec2 reference =
        IsLandscape(screen) ? glm::vec2(longSide, shortSide) : glm::vec2(shortSide, longSide);
    canvas->SetReferenceResolution(reference);
    // Compares the two aspect ratios by cross-multiplying: 2400×1080 against a 1920×1080 reference
    // gives 2592000 > 2073600, so the height is matched.
    const bool wider = screen.x * reference.y > reference.x * screen.y;
    canvas->SetMatchWidthOrHeight(wider ? 1.0f : 0.0f);
}

} // namespace Fendra::UI
