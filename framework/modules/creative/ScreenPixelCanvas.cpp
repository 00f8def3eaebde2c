/*
 * Copies the screen's size to the canvas on enabling and at every Update, so a resize is followed
 * without any event.
 */
#include "framework/modules/creative/ScreenPixelCanvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"

namespace Vantor::Modules::CreativeSystem {

void ScreenPixelCanvas::FollowScreen() {
    if (auto* canvas = GetComponent<Engine::Canvas>())
        canvas->SetReferenceResolution(glm::vec2(Engine::Runtime::Current().ScreenSize()));
}

} // namespace Vantor::Modules::CreativeSystem
