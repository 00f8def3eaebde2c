/*
 * Drives the runtime frame by frame: each step measures real time, ticks the game, draws and
 * presents if the window has pixels, then sleeps until the frame's deadline. Whether the run is
 * over is decided after the tick, so the last frame is still drawn. Screenshot requests wait in a
 * queue that is emptied between drawing and presenting.
 */
#include "engine/backend/loop/WindowLoop.h"

#include "engine/backend/render/GlRenderer.h"
#include "engine/backend/render/Screenshot.h"
#include "engine/backend/window/SdlWindow.h"
#include "engine/runtime/Runtime.h"
#include "engine/trace/TraceKinds.h"

#include <algorithm>
#include <cstdio>
#include <thread>

namespace Engine::Backend {
namespace {

constexpr int DefaultFrameRate = 60;
// Frame times are sums of doubles; a run of exactly two seconds must not miss its end by rounding.
constexpr double TimeRounding = 1e-9;

double SecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

} // namespace

WindowLoop::WindowLoop(Runtime& runtime, SdlWindow& window, GlRenderer& renderer, WindowRunSettings settings)
    : _runtime(runtime), _window(window), _renderer(renderer), _settings(std::move(settings)),
      _input(window) {
    // The runtime now points at a member of this object, so the runtime must outlive the loop.
    _runtime.SetInputSource(&_input);
}

WindowLoop::~WindowLoop() { _runtime.SetInputSource(nullptr); }

// Seconds a frame should take; a target of zero or less falls back to the default, 1/60 s or about
// 16.7 ms.
double WindowLoop::FramePeriod() const {
    const int target = _runtime.TargetFrameRate();
    return 1.0 / (target > 0 ? target : DefaultFrameRate);
}

// A frame count, when set, decides alone; the seconds count only without one, and with neither the
// run has no set length.
bool WindowLoop::LengthReached() const {
    if (_settings.frames) return _stats.frames >= *_settings.frames;
    if (_settings.seconds) return _runtime.Clock().unscaledTime + TimeRounding >= *_settings.seconds;
    return false;
}

bool WindowLoop::Step() {
    if (_runtime.QuitRequested()) return false;
    const Clock::time_point frameStart = Clock::now();
    // The first frame has no frame before it; it counts as one frame of the target rate.
    const double realDelta = _firstFrameStart ? SecondsBetween(_lastFrameStart, frameStart) : FramePeriod();
    if (!_firstFrameStart) {
        _firstFrameStart = frameStart;
        // WaitForNextFrame adds a period before it sleeps, so the first deadline falls one period
        // after this start.
        _nextDeadline = frameStart;
    }
    _lastFrameStart = frameStart;

    const glm::ivec2 size = _window.DrawableSize();
    // A minimised window has no pixels; the game keeps the size it last had.
    const bool visible = size.x > 0 && size.y > 0;
    if (visible) _runtime.SetScreenSize(size);
    FrameClock& clock = _runtime.Clock();
    if (_settings.frameStarting) {
        // The callback runs before Tick, so the coming frame's number and time are worked out
        // ahead, with the step capped at maximumDeltaTime: after a stall of 0.5 s and a cap of
        // 0.1, the time told is 0.1 s on.
        const double step = std::min(realDelta, static_cast<double>(clock.maximumDeltaTime));
        _settings.frameStarting(static_cast<std::int64_t>(clock.frameCount) + 1, clock.unscaledTime + step);
    }
    _runtime.Tick(realDelta);
    ++_stats.frames;

    bool over = _runtime.QuitRequested() || LengthReached();
    // Without screenshotAt the shot waits for the run's last frame. With it, the first drawn frame
    // at or past that time is taken, since _screenshotTaken stays false while the window is
    // minimised.
    const bool shoot =
        _settings.screenshotFile && !_screenshotTaken &&
        (_settings.screenshotAt ? clock.unscaledTime + TimeRounding >= *_settings.screenshotAt : over);
    if (visible) {
        GatherRenderView(_runtime.Scenes(), _view);
        BuildCanvasDrawList(_runtime.Scenes(), size, _interface);
        _renderer.Render(_view, _interface, size);
        ++_stats.drawnFrames;
        _stats.draws += _renderer.LastFrameCounts().draws;
        _stats.triangles += _renderer.LastFrameCounts().triangles;
        if (shoot) {
            _requestedScreenshots.push_back(*_settings.screenshotFile);
            _screenshotTaken = true;
            over = true;
        }
        // Must come before the swap, after which the back buffer's contents are undefined.
        SaveRequestedScreenshots(size);
        _window.SwapBuffers();
    }
    const Clock::time_point frameEnd = Clock::now();
    if (_stats.frames == 1)
        _stats.firstFrameSeconds = SecondsBetween(_settings.startedAt, frameEnd);
    else
        _stats.busySeconds += SecondsBetween(frameStart, frameEnd);
    // Waits after frameEnd was taken, so the sleep counts in the run's seconds but not in
    // busySeconds. The last frame does not wait.
    if (!over && _settings.paceFrames) WaitForNextFrame(frameStart);
    _stats.seconds = SecondsBetween(*_firstFrameStart, Clock::now());
    return !over;
}

void WindowLoop::RequestScreenshot(std::filesystem::path file) {
    _requestedScreenshots.push_back(std::move(file));
}

// Reads the frame back once and writes it to each requested file. Requests made while nothing is
// drawn stay queued until the next drawn frame.
void WindowLoop::SaveRequestedScreenshots(glm::ivec2 size) {
    if (_requestedScreenshots.empty()) return;
    const Image frame = CaptureFrame(size);
    for (const std::filesystem::path& file : _requestedScreenshots) {
        const std::optional<std::string> error = SavePng(frame, file);
        TraceKinds::Screenshot(file.string(), !error);
        // A later failure does not replace the first one.
        if (error && !_screenshotError) _screenshotError = error;
    }
    _requestedScreenshots.clear();
}

void WindowLoop::WaitForNextFrame(Clock::time_point frameStart) {
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FramePeriod()));
    // Deadlines advance from each other, not from now, so a small delay is made up: at 60 frames a
    // second, a first frame of 20 ms overruns its 16.7 ms deadline, and the next has 13.3 ms left
    // until 33.3.
    _nextDeadline += period;
    // After a stall, the loop starts counting again rather than racing to catch up.
    if (_nextDeadline < frameStart) _nextDeadline = frameStart + period;
    // Returns at once when the deadline has already passed.
    std::this_thread::sleep_until(_nextDeadline);
}

void WindowLoop::Run() {
    while (Step()) {
    }
    _runtime.NotifyQuit();
}

std::string WindowLoop::StatsLine() const {
    char line[256];
    std::snprintf(
        line, sizeof line,
        "Window run: %d frames in %.2f s (%.1f fps), %.2f ms of work a frame, first frame %.0f ms after "
        "start (%dx%d, vsync %s, %dx multisampling), %.0f triangles in %.1f draws a frame",
        _stats.frames, _stats.seconds, _stats.FramesPerSecond(), _stats.BusyMillisecondsPerFrame(),
        1000.0 * _stats.firstFrameSeconds, _runtime.ScreenSize().x, _runtime.ScreenSize().y,
        _window.VsyncActive() ? "on" : "off", _renderer.Multisamples(), _stats.TrianglesPerFrame(),
        _stats.DrawsPerFrame());
    return line;
}

} // namespace Engine::Backend
