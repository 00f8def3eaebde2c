#pragma once
// Carries out the instructions a script gives the running program (the Command events), and passes
// every event on unchanged.

#include "platform/input/InputEvent.h"

namespace Fendra::App {

class ScriptCommands final : public Engine::IInputSource {
public:
    explicit ScriptCommands(Engine::IInputSource& inner) : _inner(inner) {}
    void Poll(double time, std::vector<Engine::InputEvent>& events) override;

private:
    Engine::IInputSource& _inner;
};

} // namespace Fendra::App
