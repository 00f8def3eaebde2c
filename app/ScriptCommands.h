#pragma once
// Carries out the instructions a script gives the running program (the Command events), and passes
// every event on unchanged.

#include "engine/input/InputEvent.h"

#include <filesystem>
#include <functional>
#include <utility>

namespace Fendra::App {

class ScriptCommands final : public Engine::IInputSource {
public:
    // Saves the frame being drawn into the file; runs without frames have none.
    using ScreenshotTaker = std::function<void(const std::filesystem::path& file)>;

    ScriptCommands(Engine::IInputSource& inner, ScreenshotTaker takeScreenshot)
        : _inner(inner), _takeScreenshot(std::move(takeScreenshot)) {}
    void Poll(double time, std::vector<Engine::InputEvent>& events) override;

private:
    Engine::IInputSource& _inner;
    ScreenshotTaker _takeScreenshot;
};

} // namespace Fendra::App
