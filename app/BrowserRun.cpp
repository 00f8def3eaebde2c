#include "app/BrowserRun.h"

#include "app/GameSetup.h"
#include "app/ScriptAndTrace.h"
#include "app/StudioPreview.h"
#include "engine/analytics/IAnalyticsSink.h"
#include "engine/assets/Resources.h"
#include "engine/audio/StandbyAudioDevice.h"
#include "engine/backend/app/SdlUrlOpener.h"
#include "engine/backend/audio/OpenAlAudioDevice.h"
#include "engine/backend/haptics/SdlHapticsDevice.h"
#include "engine/backend/loop/WindowLoop.h"
#include "engine/backend/render/BundledFonts.h"
#include "engine/backend/render/GlRenderer.h"
#include "engine/backend/web/BrowserCanvas.h"
#include "engine/backend/web/BrowserPage.h"
#include "engine/backend/web/IdbfsFolder.h"
#include "engine/backend/window/SdlWindow.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/save/SaveFlushQueue.h"
#include "engine/save/SqliteSaveStore.h"
#include "framework/core/ActionEvent.h"
#include "framework/core/VantorManager.h"

#include <cstdio>
#include <emscripten.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace Fendra::App {
namespace {

// Where the page's data package puts the assets.
constexpr const char* PackedAssetsFolder = "/assets";

// A browser may close the page at any moment without a word, so the start-up errors go to the page
// itself as well as to the console.
int StartFailed(int exitCode, const std::string& reason) {
    std::fprintf(stderr, "fendra: %s\n", reason.c_str());
    Engine::Backend::BrowserPage::ShowFatalError(reason);
    return exitCode;
}

// Everything of a run. It lives as long as the page: a page is never told it is closed in time to
// tear a game down, and it saves on being hidden and left instead.
struct BrowserRun final : Vantor::Core::IActionEventListener {
    RunOptions options;
    Engine::ConsoleLogSink console;
    std::unique_ptr<ScriptAndTrace> scriptAndTrace;
    std::unique_ptr<Engine::Backend::SdlWindow> window;
    std::unique_ptr<Engine::Backend::GlRenderer> renderer;
    std::unique_ptr<Engine::IAudioDevice> audio;
    // Until the player's first gesture: the music's samples are made meanwhile.
    Engine::StandbyAudioDevice standby;
    std::unique_ptr<Engine::IHapticsDevice> haptics;
    Engine::Backend::SdlUrlOpener urlOpener;
    std::unique_ptr<Engine::Backend::IdbfsFolder> saveFolder;
    Engine::SaveFlushQueue flushes{"IndexedDB", [this](Engine::SaveFlushQueue::Finish finish) {
                                       Engine::Backend::IdbfsFolder::Flush(
                                           [this, finish](std::optional<std::string> error) {
                                               Flushed(error);
                                               finish(error);
                                           });
                                   }};
    // The player hears of failed writes once until one succeeds again.
    bool toldOfFailedWrites = false;
    bool levelEnded = false;
    std::unique_ptr<Engine::ISaveStore> store;
    std::unique_ptr<Engine::IAnalyticsSink> analytics;
    Engine::Subscription committed;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::Backend::WindowLoop> loop;
    Engine::Backend::BrowserPage page;
    StudioPreview studioPreview;

    // Once the stored saves are in their folder: the store, the game's scenes and the loop.
    // False, with the reason logged, when the saves cannot be opened.
    bool Start() {
        std::string error;
        store = OpenSaveStore(options, error);
        if (!store) {
            Engine::Debug::LogError(error);
            Engine::Backend::BrowserPage::ShowFatalError(error);
            return false;
        }
        if (!saveFolder->LoadError().empty())
            Engine::Backend::BrowserPage::ShowNotice(
                "This browser does not let the game keep your progress (" + saveFolder->LoadError() +
                "); you can play, but nothing is saved.");
        committed =
            store->OnCommitted.SubscribeScoped([this](const Engine::SaveCommit&) { flushes.Request(); });
        runtime = std::make_unique<Engine::Runtime>(options.seed);
        runtime->SetSaveStore(store.get());
        analytics = OpenAnalyticsOutbox(options);
        runtime->SetAnalyticsSink(analytics.get());
        runtime->SetUrlOpener(&urlOpener);
        runtime->SetAudioDevice(audio ? audio.get() : &standby);
        runtime->SetHapticsDevice(haptics.get());

        const RunLength length = ResolveRunLength(options, std::nullopt);
        Engine::Backend::WindowRunSettings settings;
        settings.frames = length.frames;
        settings.seconds = length.seconds;
        settings.paceFrames = false;
        settings.frameStarting = [this](std::int64_t frame, double time) {
            scriptAndTrace->SetClock(frame, time);
        };
        loop = std::make_unique<Engine::Backend::WindowLoop>(*runtime, *window, *renderer, settings);
        scriptAndTrace->Connect(*runtime, *store, &loop->WindowInput());
        LoadGameScenes(*runtime, options);
        AddCapturePointer(*runtime, options);

        page.onVisibilityChanged = [this](bool visible) {
            // The page's frames stop while it is hidden, so the game hears of it at once.
            runtime->NotifyFocus(visible);
            if (!visible) {
                Engine::Debug::Log(loop->StatsLine());
                flushes.Request();
            }
        };
        page.onLeaving = [this] { SaveEverything(); };
        page.onContextRestored = [this] { RestoreDrawing(); };
        Vantor::Core::ActionEvent::AddListener(this);
        return true;
    }

    // The level's coins are kept with the level itself, not only when the framework next saves: a
    // browser closed after a win gives the game no other chance.
    void OnActionTriggered(Vantor::Core::ActionType action) override {
        if (action == Vantor::Core::ActionType::WinGame || action == Vantor::Core::ActionType::LoseGame)
            levelEnded = true;
    }

    void OpenAudio() {
        audio = Engine::Backend::OpenAlAudioDevice::Open();
        if (!audio) Engine::Debug::LogWarning(Engine::Backend::NoAudioDeviceMessage);
        if (runtime) runtime->SetAudioDevice(audio.get());
    }

    void SaveEverything() {
        if (Vantor::Core::VantorManager* vantor = Vantor::Core::VantorManager::Instance())
            vantor->SaveAllData();
        flushes.Request();
    }

    void Flushed(const std::optional<std::string>& error) {
        if (!error) {
            toldOfFailedWrites = false;
            return;
        }
        if (toldOfFailedWrites) return;
        toldOfFailedWrites = true;
        Engine::Backend::BrowserPage::ShowNotice(
            "Your progress cannot be saved right now (the browser refused: " + *error +
            "). The game keeps it and saves it as soon as the browser lets it.");
    }

    void RestoreDrawing() {
        try {
            renderer->Rebuild();
        } catch (const std::runtime_error& error) {
            SaveEverything();
            Engine::Backend::BrowserPage::ShowFatalError(
                std::string("The browser cannot draw the game again: ") + error.what());
            emscripten_cancel_main_loop();
        }
    }

    void Frame() {
        // Before anything reads the window's size: the page may have been resized since the last frame.
        Engine::Backend::BrowserCanvas::Fit();
        if (!loop) {
            if (!saveFolder->Loaded()) return;
            if (!Start()) {
                emscripten_cancel_main_loop();
                return;
            }
        }
        const bool goesOn = loop->Step();
        studioPreview.Step();
        if (levelEnded) {
            levelEnded = false;
            SaveEverything();
        }
        if (loop->Stats().frames == 1) {
            Engine::Backend::BrowserPage::ShowGame();
            // The page's clock starts when it began loading.
            char line[96];
            std::snprintf(line, sizeof line, "First frame %.0f ms after the page began loading",
                          emscripten_get_now());
            Engine::Debug::Log(line);
        }
        if (goesOn) return;
        runtime->NotifyQuit();
        Engine::Debug::Log(loop->StatsLine());
        flushes.Request();
        emscripten_cancel_main_loop();
    }
};

// The page's one run.
BrowserRun* current = nullptr;

void StepFrame(void* run) { static_cast<BrowserRun*>(run)->Frame(); }

} // namespace

int RefuseInBrowser(const std::string& reason) {
    Engine::Backend::BrowserPage::ShowFatalError(reason);
    return 2;
}

int RunInBrowser(const RunOptions& options) {
    if (options.scriptFile || options.screenshotFile)
        return StartFailed(2, "--script and --screenshot are for runs outside the browser");
    auto run = std::make_unique<BrowserRun>();
    run->options = options;
    Engine::Debug::AddSink(&run->console);
    run->scriptAndTrace = std::make_unique<ScriptAndTrace>(options, true);
    if (!run->scriptAndTrace->Error().empty()) return StartFailed(2, run->scriptAndTrace->Error());

    if (std::string assetsError; !UseAssetsFolder(options, assetsError)) return StartFailed(2, assetsError);
    if (!options.assetsFolder) Engine::Resources::SetRoot(PackedAssetsFolder);
    Engine::Backend::WindowOpenResult opened = Engine::Backend::SdlWindow::Open();
    if (!opened.window) return StartFailed(1, *opened.error);
    run->window = std::move(opened.window);
    try {
        run->renderer = std::make_unique<Engine::Backend::GlRenderer>(Engine::Backend::BundledFonts());
    } catch (const std::runtime_error& error) {
        return StartFailed(1, std::string("the browser cannot draw the game: ") + error.what());
    }
    // A sound device opened before the player's first gesture would be a browser warning: the game
    // plays silently until then, making its music ready, and the music goes on on the device from the
    // gesture on.
    run->page.onFirstGesture = [run = run.get()] { run->OpenAudio(); };
    run->haptics = Engine::Backend::OpenSdlHapticsDevice();
    run->saveFolder = std::make_unique<Engine::Backend::IdbfsFolder>(
        options.saveFolder.value_or(Engine::DefaultSaveFolder()));

    // The page lives on after main() returns, and the run with it.
    current = run.release();
    emscripten_set_main_loop_arg(StepFrame, current, 0, false);
    return 0;
}

} // namespace Fendra::App

// For the page's tests, which look at what a reload finds: the whole number saved under `key`, or
// `fallback` when there is none (or the game has not yet opened its saves).
extern "C" EMSCRIPTEN_KEEPALIVE int fendra_saved_int(const char* key, int fallback) {
    using Fendra::App::current;
    return current && current->store ? current->store->GetInt(key, fallback) : fallback;
}

namespace {

// Why the page's run cannot answer the studio, or "" when it can.
std::string StudioRefusal() {
    using Fendra::App::current;
    if (!current || !current->options.studio) return "the game was not started for Kinetra Studio (--studio)";
    if (!current->runtime) return "the game has not started yet";
    return "";
}

// The answers to the studio live until its next call.
const char* StudioAnswer(std::string text) {
    static std::string answer;
    answer = std::move(text);
    return answer.c_str();
}

} // namespace

// Kinetra Studio's preview, for a page opened with --studio: plays `graphText` as the graph `graphName`
// on the page named `page`. Answers "" once it plays, or why it does not.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fendra_studio_preview(const char* page, const char* graphName,
                                                                  const char* graphText) {
    std::string error = StudioRefusal();
    if (error.empty()) Fendra::App::current->studioPreview.Play(page, graphName, graphText, error);
    return StudioAnswer(error);
}

// What the latest preview has done (StudioPreview::Status), or {"refused": "<why>"}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fendra_studio_status() {
    const std::string refusal = StudioRefusal();
    if (!refusal.empty()) return StudioAnswer("{\"refused\": \"" + refusal + "\"}");
    return StudioAnswer(Fendra::App::current->studioPreview.Status());
}

// The paths a tween may target on the page (StudioPreview::TargetPaths); [] when the studio may not ask.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fendra_studio_targets(const char* page) {
    return StudioAnswer(StudioRefusal().empty() ? Fendra::App::StudioPreview::TargetPaths(page) : "[]");
}
