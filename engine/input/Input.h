#pragma once
// Keyboard and pointer state for the current frame, built from the input source's events.

#include "engine/input/InputEvent.h"

#include <array>
#include <bitset>
#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

inline constexpr int MaxPointers = 10;

struct PointerState {
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
};

class InputState {
public:
    // Starts a frame: clears the "this frame" edges, then applies the frame's events in order.
    void BeginFrame(const std::vector<InputEvent>& events);

    bool GetKey(KeyCode key) const { return _held.test(Index(key)); }
    bool GetKeyDown(KeyCode key) const { return _down.test(Index(key)); }
    bool GetKeyUp(KeyCode key) const { return _up.test(Index(key)); }
    bool AnyKey() const { return _held.any(); }

    // Pointer 0 is the mouse's primary button or the first finger.
    const PointerState& Pointer(int id) const;
    glm::vec2 MousePosition() const { return _pointers[0].position; }
    int PointerCount() const;

private:
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    void Apply(const InputEvent& event);

    std::bitset<KeyCodeCount> _held, _down, _up;
    std::array<PointerState, MaxPointers> _pointers{};
};

// The running runtime's input.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The mouse is pointer 0 (its primary button presses like a finger); other buttons read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 MousePosition();
    static const InputState& State();
};

} // namespace Engine
