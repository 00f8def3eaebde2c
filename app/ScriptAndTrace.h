#pragma once
// The input script and the trace of a run, alike headless and in a window: opens the trace and reads
// the script the command line names (or sets up the bot in its place), then stands between the runtime
// and its input: the device's own events (a window's), then the script's or the bot's, every one
// traced, with the script's instructions carried out.

#include "app/CommandLine.h"
#include "app/ScriptCommands.h"
#include "engine/EngineFwd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Fendra::App {

class ScriptAndTrace {
public:
    // Error() names the file (and the script's line) when the trace cannot be written or the script is
    // wrong. A run that draws nothing refuses scripts that take screenshots.
    ScriptAndTrace(const RunOptions& options, bool drawsFrames);
    ~ScriptAndTrace();
    ScriptAndTrace(const ScriptAndTrace&) = delete;
    ScriptAndTrace& operator=(const ScriptAndTrace&) = delete;

    const std::string& Error() const { return _error; }
    // The time of the script's last line, when there is a script.
    std::optional<double> ScriptEnd() const { return _scriptEnd; }

    // Becomes the runtime's input source (when there is a device or a script) and traces the run's
    // actions, scene loads and saves. `device` may be null; `takeScreenshot` serves the script's
    // screenshot lines. The runtime must stop polling this input, or be gone, before this is destroyed.
    void Connect(Engine::Runtime& runtime, Engine::ISaveStore& store, Engine::IInputSource* device,
                 ScriptCommands::ScreenshotTaker takeScreenshot = {});

    // Set once the run's trace could not be written in full.
    std::optional<std::string> TraceError() const;

    // The end of the run, before the game quits: the bot logs its summary.
    void Finish();

    // The frame number and time stamped on the trace lines recorded from now on.
    void SetClock(std::int64_t frame, double time);

private:
    struct Parts;

    std::string _error;
    std::optional<double> _scriptEnd;
    std::unique_ptr<Parts> _parts;
};

} // namespace Fendra::App
