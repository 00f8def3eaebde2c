#pragma once
// Keeps the whole reference area of its canvas on the screen, whatever the screen's shape, turned the
// way the screen is held: a canvas laid out at 1080×1920 reads as 1920×1080 on a screen wider than tall.
// One unit is then as many pixels on a screen held upright as on the same screen turned, so a landscape
// page's text and buttons are never smaller than the upright page's; the canvas follows the screen's
// height when the screen is wider than the turned reference, and its width when it is narrower.

#include "engine/core/Component.h"

#include <glm/vec2.hpp>
#include <optional>

namespace Fendra::UI {

class FitCanvasToScreen final : public Engine::Component {
public:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();

    // Fitted once for each screen size; empty until the first fit.
    std::optional<glm::ivec2> _fittedTo;
};

} // namespace Fendra::UI
