#pragma once
// Keeps the whole reference area of its canvas on the screen, whatever the screen's shape: the canvas
// follows the screen's height when the screen is wider than the reference, and its width when it is
// narrower, so pages laid out for a phone held upright never run off a wide window or a tall phone.

#include "engine/core/Component.h"

namespace Fendra::UI {

class FitCanvasToScreen final : public Engine::Component {
public:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit() const;
};

} // namespace Fendra::UI
