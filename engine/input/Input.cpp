/*
 * Folds a frame's events into lasting state (held keys, pointer positions) and one-frame edges
 * (down, up, pressed, released). BeginFrame clears the edges and has Apply replay the events in
 * order, so a key pressed and released within one frame shows both edges while no longer held. The
 * static Input functions read the InputState that State() returns.
 */
#include "engine/input/Input.h"

namespace Engine {

void InputState::BeginFrame(const std::vector<InputEvent>& events) {
    _down.reset();
    _up.reset();
    for (auto& pointer : _pointers) {
        pointer.pressedThisFrame = false;
        pointer.releasedThisFrame = false;
    }
    for (const InputEvent& event : events) Apply(event);
}

void InputState::Apply(const InputEvent& event) {
    const bool validPointer = event.pointerId >= 0 && event.pointerId < MaxPointers;
    switch (event.type) {
    case InputEventType::KeyDown:
        // Only a change from not held sets the edge, so a repeated down for a held key is no new
        // press.
        if (!_held.test(Index(event.key))) _down.set(Index(event.key));
        _held.set(Index(event.key));
        break;
    case InputEventType::KeyUp:
        // An up for a key that isn't held leaves no edge, for instance one that arrives after
        // FocusLost has released it.
        if (_held.test(Index(event.key))) _up.set(Index(event.key));
        _held.reset(Index(event.key));
        break;
    case InputEventType::PointerDown:
        // Ids outside 0 to 9 would index past _pointers.
        if (!validPointer) break;
        _pointers[event.pointerId].held = true;
        _pointers[event.pointerId].pressedThisFrame = true;
        _pointers[event.pointerId].position = event.position;
        _pointers[event.pointerId].pressPosition = event.position;
        break;
    case InputEventType::PointerUp:
        if (!validPointer) break;
        _pointers[event.pointerId].held = false;
        _pointers[event.pointerId].releasedThisFrame = true;
        _pointers[event.pointerId].position = event.position;
        break;
    case InputEventType::PointerMove:
        // pressPosition stays where the pointer went down.
        if (validPointer) _pointers[event.pointerId].position = event.position;
        break;
    case InputEventType::FocusLost:
        // Keys held while focus goes away would otherwise stay down forever.
        _up |= _held;
        _held.reset();
        break;
    case InputEventType::FocusGained:
    case InputEventType::Quit:
    case InputEventType::Command:
        break;
    }
}

// An id out of range gets a shared pointer that is never held, at the origin.
const PointerState& InputState::Pointer(int id) const {
    static const PointerState none;
    return id >= 0 && id < MaxPointers ? _pointers[id] : none;
}

int InputState::PointerCount() const {
    int count = 0;
    for (const auto& pointer : _pointers) count += pointer.held;
    return count;
}

bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
bool Input::GetMouseButton(int button) { return button == 0 && State().Pointer(0).held; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && State().Pointer(0).pressedThisFrame; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().Pointer(0).releasedThisFrame; }
glm::vec2 Input::MousePosition() { return State().MousePosition(); }

} // namespace Engine
