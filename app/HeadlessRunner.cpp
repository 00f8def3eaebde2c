#include "app/HeadlessRunner.h"

#include "app/GameSetup.h"
#include "app/QuitSignals.h"
#include "app/ScriptAndTrace.h"
#include "engine/analytics/IAnalyticsSink.h"
#include "engine/app/Application.h"
#include "engine/haptics/IHapticsDevice.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/save/ISaveStore.h"

#include <algorithm>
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
    std::unique_ptr<ScriptAndTrace> scriptAndTrace;
    std::unique_ptr<Engine::ISaveStore> store;
    std::unique_ptr<Engine::IAnalyticsSink> analytics;
    LoggingUrlOpener urlOpener;
    // Stands in for a phone that vibrates, so that the trace shows whether the game let a preset play.
    Engine::UnheldHapticsDevice haptics;
    RunLength length;
    int frame = 0;

    ~Devices() {
        scriptAndTrace.reset();
        Engine::Debug::RemoveSink(&console);
    }
};

HeadlessRunner::HeadlessRunner(const RunOptions& options)
    : _options(options), _devices(std::make_unique<Devices>()) {
    Devices& devices = *_devices;
    Engine::Debug::AddSink(&devices.console);

    devices.scriptAndTrace = std::make_unique<ScriptAndTrace>(options, false);
    if (!devices.scriptAndTrace->Error().empty()) {
        _error = devices.scriptAndTrace->Error();
        return;
    }
    devices.length = ResolveRunLength(options, devices.scriptAndTrace->ScriptEnd());

    if (!UseAssetsFolder(options, _error)) return;
    devices.store = OpenSaveStore(options, _error);
    if (!devices.store) return;
    devices.analytics = OpenAnalyticsOutbox(options);

    _runtime = std::make_unique<Engine::Runtime>(options.seed);
    // The stall guard is for real clocks; a fixed headless step is taken whole, however long.
    _runtime->Clock().maximumDeltaTime =
        std::max(_runtime->Clock().maximumDeltaTime, static_cast<float>(options.frameTime));
    _runtime->SetSaveStore(devices.store.get());
    _runtime->SetAnalyticsSink(devices.analytics.get());
    _runtime->SetUrlOpener(&devices.urlOpener);
    _runtime->SetHapticsDevice(&devices.haptics);
    devices.scriptAndTrace->Connect(*_runtime, *devices.store, nullptr);

    LoadGameScenes(*_runtime, options);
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
    devices.scriptAndTrace->SetClock(static_cast<std::int64_t>(clock.frameCount) + 1,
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
        Engine::Debug::Log(std::string(QuitSignals::NameOf(signal)) + " received; quitting");
    }
    _devices->scriptAndTrace->Finish();
    // The end of a run is the player leaving the game: every service saves as on quitting.
    _runtime->NotifyQuit();
    return _devices->frame;
}

std::optional<std::string> HeadlessRunner::TraceError() const {
    return _devices->scriptAndTrace->TraceError();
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
