/*
 * Runs the game in a real window: it opens the window, then the save store, analytics, renderer,
 * sound and haptics, hands them to the runtime, and lets the window loop drive the game. A setup
 * failure that stops the run prints one line and returns at once, and the locals made so far are
 * torn down in reverse order. The exit code is 2 when the script, trace or asset folder cannot be
 * used, and 1 when the save store, the renderer, a screenshot or the finished trace fails. Without
 * a window, the headless demo's own code is returned.
 */
#include "app/WindowedRun.h"

#include "app/GameSetup.h"
#include "app/HeadlessRunner.h"
#include "app/QuitSignals.h"
#include "app/ScriptAndTrace.h"
#include "engine/analytics/IAnalyticsSink.h"
#include "engine/backend/app/SdlUrlOpener.h"
#include "engine/backend/audio/OpenAlAudioDevice.h"
#include "engine/backend/haptics/SdlHapticsDevice.h"
#include "engine/backend/loop/WindowLoop.h"
#include "engine/backend/render/BundledFonts.h"
#include "engine/backend/render/GlRenderer.h"
#include "engine/backend/window/SdlWindow.h"
#include "engine/haptics/IHapticsDevice.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/save/ISaveStore.h"

#include <cstdio>
#include <stdexcept>

namespace Fendra::App {
namespace {

// The sound card, or null (and one line on the log) when there is none: the game then runs silent.
std::unique_ptr<Engine::IAudioDevice> OpenAudioDevice() {
    std::unique_ptr<Engine::IAudioDevice> device = Engine::Backend::OpenAlAudioDevice::Open();
    if (!device) Engine::Debug::LogWarning(Engine::Backend::NoAudioDeviceMessage);
    return device;
}

// Works on a copy of the options, so the caller's stay as they were. A script takes the bot's
// place; a length given in frames, seconds or levels is kept, and only when all three are absent
// does the bot get HeadlessDemoLevels, which is 1.
int RunHeadlessDemo(const RunOptions& options) {
    RunOptions demo = options;
    demo.headless = true;
    if (!demo.scriptFile) {
        demo.bot = true;
        demo.botNarrates = true;
        if (!demo.frames && !demo.seconds && !demo.botLevels) demo.botLevels = HeadlessDemoLevels;
    }
    return RunHeadless(demo);
}

} // namespace

int RunWindowed(const RunOptions& options, std::chrono::steady_clock::time_point startedAt) {
    Engine::Backend::WindowSettings windowSettings;
    if (options.windowSize) windowSettings.size = {options.windowSize->first, options.windowSize->second};
    Engine::Backend::WindowOpenResult opened = Engine::Backend::SdlWindow::Open(windowSettings);
    if (!opened.window) {
        // The headless demo is no substitute when a screenshot was asked for, so this ends in an
        // error instead.
        if (options.screenshotFile) {
            std::fprintf(stderr, "fendra: no screenshot without a window: %s\n", opened.error->c_str());
            return 1;
        }
        std::printf("fendra: %s; running the headless demo instead\n", opened.error->c_str());
        // Flushed so that the reason is out before the demo's own output, even when stdout is a
        // buffered pipe.
        std::fflush(stdout);
        return RunHeadlessDemo(options);
    }
    // Refers into `opened`, which must therefore stay in scope until the loop is done.
    Engine::Backend::SdlWindow& window = *opened.window;
    // Installed after SDL's own, which turn SIGINT and SIGTERM into a quit event but leave SIGHUP to end
    // the process unsaved: one handler treats the three alike.
    const QuitSignals signals;

    // Declaration order is teardown order in reverse: scenes go before the devices they use, and
    // everything on the graphics card before the window's context.
    Engine::ConsoleLogSink console;
    Engine::Debug::AddSink(&console);
    // Takes the sink off the log on every way out, the early returns included. Declared after
    // `console`, it is destroyed first, so the log is never left pointing at a dead sink.
    struct SinkRemoval {
        Engine::ConsoleLogSink* sink;
        ~SinkRemoval() { Engine::Debug::RemoveSink(sink); }
    } removeSink{&console};

    ScriptAndTrace scriptAndTrace(options, true);
    if (!scriptAndTrace.Error().empty()) {
        std::fprintf(stderr, "fendra: %s\n", scriptAndTrace.Error().c_str());
        return 2;
    }

    // The renderer uploads the pictures of the asset folder.
    if (std::string assetsError; !UseAssetsFolder(options, assetsError)) {
        std::fprintf(stderr, "fendra: %s\n", assetsError.c_str());
        return 2;
    }

    // Before any device speaks: a second copy of the game on this save folder stops here, in one line.
    std::string saveError;
    const std::unique_ptr<Engine::ISaveStore> store = OpenSaveStore(options, saveError);
    if (!store) {
        std::fprintf(stderr, "fendra: %s\n", saveError.c_str());
        return 1;
    }
    const std::unique_ptr<Engine::IAnalyticsSink> analytics = OpenAnalyticsOutbox(options);

    // Declared outside the try block so that it outlives it. Only std::runtime_error is turned
    // into a message here; any other exception leaves the function.
    std::unique_ptr<Engine::Backend::GlRenderer> renderer;
    try {
        renderer = std::make_unique<Engine::Backend::GlRenderer>(Engine::Backend::BundledFonts());
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "fendra: the graphics driver cannot run the game: %s\n", error.what());
        return 1;
    }
    const std::unique_ptr<Engine::IAudioDevice> audio = OpenAudioDevice();
    const std::unique_ptr<Engine::IHapticsDevice> haptics = Engine::Backend::OpenSdlHapticsDevice();
    Engine::Backend::SdlUrlOpener urlOpener;

    Engine::Runtime runtime(options.seed);
    // The runtime is given plain pointers; the objects stay owned by the locals above, which are
    // destroyed after it.
    runtime.SetSaveStore(store.get());
    runtime.SetAnalyticsSink(analytics.get());
    runtime.SetUrlOpener(&urlOpener);
    runtime.SetAudioDevice(audio.get());
    runtime.SetHapticsDevice(haptics.get());

    const RunLength length = ResolveRunLength(options, scriptAndTrace.ScriptEnd());
    Engine::Backend::WindowRunSettings settings;
    settings.frames = length.frames;
    settings.seconds = length.seconds;
    settings.screenshotFile = options.screenshotFile;
    settings.screenshotAt = options.screenshotAt;
    settings.startedAt = startedAt;
    // Captures locals by reference, so it may only be called while this function runs. The
    // QuitRequested test keeps a signal that is still reported from being logged and passed on
    // again in later frames.
    settings.frameStarting = [&](std::int64_t frame, double time) {
        scriptAndTrace.SetClock(frame, time);
        if (const int signal = QuitSignals::Received(); signal != 0 && !runtime.QuitRequested()) {
            Engine::Debug::Log(std::string(QuitSignals::NameOf(signal)) + " received; quitting");
            runtime.NotifyQuit();
        }
    };
    Engine::Backend::WindowLoop loop(runtime, window, *renderer, settings);
    // Needs the loop, for its input and its screenshots, and comes before the scenes are loaded,
    // so the wiring is in place when they come in.
    scriptAndTrace.Connect(runtime, *store, &loop.WindowInput(),
                           [&](const std::filesystem::path& file) { loop.RequestScreenshot(file); });
    LoadGameScenes(runtime, options);
    AddCapturePointer(runtime, options);
    loop.Run();
    scriptAndTrace.Finish();
    Engine::Debug::Log(loop.StatsLine());

    if (loop.ScreenshotError()) {
        std::fprintf(stderr, "fendra: %s\n", loop.ScreenshotError()->c_str());
        return 1;
    }
    // A game that quits early misses its picture: with a screenshot due at 5 s and a quit at 3.2
    // s, the run fails and names both times.
    if (options.screenshotFile && !loop.ScreenshotTaken()) {
        std::fprintf(stderr, "fendra: the game ended after %.2f s, before the screenshot at %.2f s\n",
                     runtime.Clock().unscaledTime, options.screenshotAt.value_or(0.0));
        return 1;
    }
    if (const auto traceError = scriptAndTrace.TraceError()) {
        std::fprintf(stderr, "fendra: %s\n", traceError->c_str());
        return 1;
    }
    return 0;
}

} // namespace Fendra::App
