#include "app/HeadlessRunner.h"

#include "app/GameSetup.h"
#include "app/QuitSignals.h"
#include "app/RunTrace.h"
#include "app/ScriptCommands.h"
#include "platform/app/Application.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/log/Debug.h"
#include "platform/save/ISaveStore.h"
#include "platform/trace/Trace.h"
#include "platform/trace/TraceLogSink.h"

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace Fendra::App {
namespace {

// Headless there is no browser: the address is written to the log (and so to the trace).
class LoggingUrlOpener final : public Engine::IUrlOpener {
public:
    void OpenUrl(std::string_view url) override { Engine::Debug::Log("Open URL: " + std::string(url)); }
};

} // namespace

// Declaration order is teardown order in reverse: the trace outlives the runtime's last log lines.
struct HeadlessRunner::Devices {
    Engine::ConsoleLogSink console;
    std::unique_ptr<Engine::TraceWriter> traceWriter;
    std::unique_ptr<Engine::TraceLogSink> traceLog;
    std::unique_ptr<Engine::ISaveStore> store;
    std::unique_ptr<Engine::ScriptedInputSource> script;
    std::unique_ptr<TracedInputSource> tracedInput;
    std::unique_ptr<ScriptCommands> scriptCommands;
    LoggingUrlOpener urlOpener;
    std::unique_ptr<RunTrace> runTrace;
    std::optional<double> scriptEnd;
    RunLength length;
    int frame = 0;

    ~Devices() {
        runTrace.reset();
        if (traceWriter) Engine::Trace::Uninstall();
        Engine::Debug::RemoveSink(&console);
    }
};

HeadlessRunner::HeadlessRunner(const RunOptions& options)
    : _options(options), _devices(std::make_unique<Devices>()) {
    Devices& devices = *_devices;
    Engine::Debug::AddSink(&devices.console);

    if (options.traceFile) {
        Engine::TraceOpenResult opened = Engine::TraceWriter::Open(*options.traceFile);
        if (!opened.writer) {
            _error = *opened.error;
            return;
        }
        devices.traceWriter = std::move(opened.writer);
        Engine::Trace::Install(devices.traceWriter.get());
        devices.traceLog = std::make_unique<Engine::TraceLogSink>();
    }
    if (options.scriptFile) {
        Engine::ScriptParseResult parsed = Engine::LoadInputScript(*options.scriptFile);
        if (parsed.error) {
            _error = Engine::FormatScriptError(options.scriptFile->string(), *parsed.error);
            return;
        }
        devices.script = std::make_unique<Engine::ScriptedInputSource>(std::move(parsed.entries));
        devices.scriptEnd = devices.script->EndTime();
    }
    devices.length = ResolveRunLength(options, devices.scriptEnd);

    UseAssetsFolder(options);
    devices.store = OpenSaveStore(options, _error);
    if (!devices.store) return;

    _runtime = std::make_unique<Engine::Runtime>(options.seed);
    // The stall guard is for real clocks; a fixed headless step is taken whole, however long.
    _runtime->Clock().maximumDeltaTime =
        std::max(_runtime->Clock().maximumDeltaTime, static_cast<float>(options.frameTime));
    _runtime->SetSaveStore(devices.store.get());
    _runtime->SetUrlOpener(&devices.urlOpener);
    if (devices.script) {
        devices.tracedInput = std::make_unique<TracedInputSource>(*devices.script);
        devices.scriptCommands = std::make_unique<ScriptCommands>(*devices.tracedInput);
        _runtime->SetInputSource(devices.scriptCommands.get());
    }
    devices.runTrace = std::make_unique<RunTrace>(*_runtime, *devices.store);

    LoadGameScenes(*_runtime);
    AddCapturePointer(*_runtime, options);
}

HeadlessRunner::~HeadlessRunner() {
    // Scenes go first, while the store, the trace and the log they may still write to are alive.
    _runtime.reset();
    _devices.reset();
}

bool HeadlessRunner::Step() {
    if (!_runtime || _runtime->QuitRequested()) return false;
    Devices& devices = *_devices;
    const auto& clock = _runtime->Clock();
    if (devices.traceWriter)
        devices.traceWriter->SetClock(static_cast<std::int64_t>(clock.frameCount) + 1,
                                      clock.unscaledTime + _options.frameTime);
    _runtime->Tick(_options.frameTime);
    ++devices.frame;
    return !_runtime->QuitRequested();
}

int HeadlessRunner::Run() {
    if (!_runtime) return 0;
    const RunLength& length = _devices->length;
    const auto due = [&] {
        if (length.frames) return _devices->frame < *length.frames;
        if (length.seconds) return _runtime->Clock().unscaledTime + 1e-9 < *length.seconds;
        return true;
    };
    while (due() && QuitSignals::Received() == 0 && Step()) {
    }
    if (const int signal = QuitSignals::Received(); signal != 0) {
        Engine::Debug::Log(std::string(signal == SIGINT ? "SIGINT" : "SIGTERM") + " received; quitting");
    }
    // The end of a run is the player leaving the game: every service saves as on quitting.
    _runtime->NotifyQuit();
    return _devices->frame;
}

std::optional<std::string> HeadlessRunner::TraceError() const {
    if (!_devices->traceWriter) return std::nullopt;
    return _devices->traceWriter->WriteError();
}

int RunHeadless(const RunOptions& options) {
    const QuitSignals signals;
    HeadlessRunner runner(options);
    if (!runner.Error().empty()) {
        std::fprintf(stderr, "fendra: %s\n", runner.Error().c_str());
        return 2;
    }
    const int frames = runner.Run();
    Engine::Debug::Log("Headless run ended after " + std::to_string(frames) + " frames (" +
                       std::to_string(runner.GetRuntime().Clock().unscaledTime) + " s)");
    if (const auto traceError = runner.TraceError()) {
        std::fprintf(stderr, "fendra: %s\n", traceError->c_str());
        return 1;
    }
    return 0;
}

} // namespace Fendra::App
