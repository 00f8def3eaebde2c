#pragma once
// Sends pointer events to the interface element under the pointer; the runtime runs it after input.

namespace Engine {

class InputState;

class EventSystem {
public:
    void Process(const InputState& input);
};

} // namespace Engine
