#pragma once
// A run of the game without any device: fixed frame time, seeded random numbers, input from a
// script, the log on standard output and optionally a trace file.

#include "app/CommandLine.h"
#include "engine/EngineFwd.h"

#include <memory>
#include <optional>
#include <string>

namespace Fendra::App {

class HeadlessRunner {
public:
    // Opens the save store, reads the script, opens the trace and loads the first scene. A fault of
    // the run's own inputs (script, trace file) leaves Error() set and the runner unable to run.
    explicit HeadlessRunner(const RunOptions& options);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    const std::string& Error() const { return _error; }

    // Runs one frame; false once the game has quit.
    bool Step();
    // Runs until the run length is reached or the game quits, then quits the game (which saves).
    // Returns the number of frames run.
    int Run();

    Engine::Runtime& GetRuntime() { return *_runtime; }
    // Set once the run's trace could not be written in full.
    std::optional<std::string> TraceError() const;

private:
    struct Devices;

    RunOptions _options;
    std::string _error;
    std::unique_ptr<Devices> _devices;
    std::unique_ptr<Engine::Runtime> _runtime;
};

// Runs the headless game for the parsed command line; returns the process exit code.
int RunHeadless(const RunOptions& options);

} // namespace Fendra::App
