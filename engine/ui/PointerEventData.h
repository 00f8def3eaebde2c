#pragma once
// What a pointer handler is told. The objects are valid during the call only: keep a WeakRef to hold
// on to one.

#include "engine/EngineFwd.h"

#include <glm/vec2.hpp>

namespace Engine {

struct PointerEventData {
    // 0 is the mouse or the first finger.
    int pointerId = 0;
    // Screen pixels from the bottom-left corner.
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    // Movement since the previous frame.
    glm::vec2 delta{0.0f};
    // The object under the pointer, the one that took its press, and the one it drags.
    GameObject* hovered = nullptr;
    GameObject* pressed = nullptr;
    GameObject* dragged = nullptr;
    bool dragging = false;
    // A drag begins once the pointer has moved this far from its press (see EventSystem); a handler of
    // OnInitializePotentialDrag may clear it to follow the pointer from the first pixel.
    bool useDragThreshold = true;
};

} // namespace Engine
