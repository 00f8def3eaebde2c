#pragma once
// Feeds a run's trace: actions raised on the action channel, scene loads, save-store commits and the
// input the runtime receives, besides the log lines that the trace's log sink records.

#include "engine/EngineFwd.h"
#include "engine/events/Event.h"
#include "engine/input/InputEvent.h"
#include "framework/core/IActionEventListener.h"

namespace Fendra::App {

// Passes a device's or script's events through, recording each one.
class TracedInputSource final : public Engine::IInputSource {
public:
    explicit TracedInputSource(Engine::IInputSource& inner) : _inner(inner) {}
    void Poll(double time, std::vector<Engine::InputEvent>& events) override;

private:
    Engine::IInputSource& _inner;
};

class RunTrace final : public Vantor::Core::IActionEventListener {
public:
    RunTrace(Engine::Runtime& runtime, Engine::ISaveStore& store);
    ~RunTrace() override;
    RunTrace(const RunTrace&) = delete;
    RunTrace& operator=(const RunTrace&) = delete;

    void OnActionTriggered(Vantor::Core::ActionType actionType) override;

private:
    Engine::Subscription _sceneLoaded;
    Engine::Subscription _committed;
};

} // namespace Fendra::App
