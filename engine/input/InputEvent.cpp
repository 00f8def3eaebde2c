/*
 * Maps event types to fixed snake_case names. The switch has no default case, so a compiler that
 * checks for it can warn when an enumerator is added without a name.
 */
#include "engine/input/InputEvent.h"

namespace Engine {

std::string_view InputEventTypeName(InputEventType type) {
    switch (type) {
    case InputEventType::KeyDown:
        return "key_down";
    case InputEventType::KeyUp:
        return "key_up";
    case InputEventType::PointerDown:
        return "pointer_down";
    case InputEventType::PointerUp:
        return "pointer_up";
    case InputEventType::PointerMove:
        return "pointer_move";
    case InputEventType::FocusLost:
        return "focus_lost";
    case InputEventType::FocusGained:
        return "focus_gained";
    case InputEventType::Quit:
        return "quit";
    case InputEventType::Command:
        return "command";
    }
    // Reached only by a value outside the enumeration.
    return "key_down";
}

} // namespace Engine
