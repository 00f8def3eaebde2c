#pragma once
// What an input source reports: key and pointer changes and the application's focus and quit.
// Screen positions are in pixels with the origin at the bottom-left corner of the screen.

#include "engine/input/KeyCode.h"

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class InputEventType {
    KeyDown,
    KeyUp,
    PointerDown,
    PointerUp,
    PointerMove,
    FocusLost,
    FocusGained,
    Quit,
    // A named instruction for the program running the script (reloading the scene, say); the engine
    // itself passes it by.
    Command
};

std::string_view InputEventTypeName(InputEventType type);

struct InputEvent {
    InputEventType type = InputEventType::KeyDown;
    KeyCode key = KeyCode::None;
    // 0 is the mouse's primary button or the first finger.
    int pointerId = 0;
    glm::vec2 position{0.0f};
    // The instruction of a Command event, and what it applies to (the file of a screenshot).
    std::string command{};
    std::string argument{};
};

// A device or a script. Poll hands over every event due by `time` (unscaled seconds since start).
class IInputSource {
public:
    virtual ~IInputSource() = default;
    virtual void Poll(double time, std::vector<InputEvent>& events) = 0;
};

} // namespace Engine
