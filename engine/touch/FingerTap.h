#pragma once
// What the touch service reports about a finger (or the mouse, pointer 0). Positions are screen pixels
// from the bottom-left corner, as everywhere in input.

#include <glm/vec2.hpp>

namespace Engine {

struct FingerDown {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    // It went down on an interface element that blocks rays: the touch belongs to the interface.
    bool isOverGui = false;
};

struct FingerTap {
    int pointerId = 0;
    // Where the finger lifted.
    glm::vec2 position{0.0f};
    // Over an interface element that blocks rays where it lifted, in the frame it lifted.
    bool isOverGui = false;
    // Over one where it went down: a tap that began on a button and slid off it is still the button's.
    bool startedOverGui = false;
};

} // namespace Engine
