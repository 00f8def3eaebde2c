/*
 * Copies the screen size into the canvas's reference resolution, repeatedly so that a resize is
 * followed; without a canvas it does nothing.
 */
#include "framework/modules/creative/ScreenPixelCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"

namespace Vantor::Modules::CreativeSystem {

void ScreenPixelCanvas::FollowScreen() {
    if (auto* canvas = GetComponent<Engine::Canvas>())
        canvas->SetReferenceResolution(glm::vec2(Engine::Runtime::Current().ScreenSize()));
}

} // namespace Vantor::Modules::CreativeSystem
