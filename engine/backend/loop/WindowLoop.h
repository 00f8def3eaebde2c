#pragma once
// Runs the game in a window, one frame at a time:
//   1. the frame's real time is measured and the window's size in pixels becomes the screen size
//   2. the runtime ticks; its input step takes the window's events (keys, pointers, focus, closing)
//   3. the main camera's view of the loaded scenes and the interface's draw list are drawn
//   4. the screenshots due this frame (the run's own, and those asked for while it ran) are read back
//      before the frame is presented
//   5. the frame is presented, then the loop waits out the rest of the frame when presenting did not
//      (the target frame rate, 60 when the game sets none), unless its caller paces the frames
// A run ends when the game quits, when its length is reached, or once the screenshot is taken.

#include "engine/EngineFwd.h"
#include "engine/backend/BackendFwd.h"
#include "engine/backend/input/SdlInputSource.h"
#include "engine/render/RenderView.h"
#include "engine/ui/CanvasDrawList.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Backend {

struct WindowRunSettings {
    // Either ends the run: after this many frames, or once this much real time has passed.
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> screenshotFile;
    // Seconds since the start at which the screenshot is taken, ending the run; without it the last
    // frame of the run is the one saved.
    std::optional<double> screenshotAt;
    // When the program started, for the time it took to show the first frame.
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
    // Told each frame's number and unscaled time before the frame runs (a trace stamps its lines so).
    std::function<void(std::int64_t frame, double time)> frameStarting;
    // False when the caller steps the loop from a frame callback of its own (a browser's), which
    // paces the frames; a wait inside a frame would only hold up the page.
    bool paceFrames = true;
};

struct FrameStats {
    int frames = 0;
    // Wall-clock time from the first frame's start to the last one's end.
    double seconds = 0.0;
    // Time the frames after the first took without the waits for the frame rate: the cost of a frame
    // uncapped. (The first pays for compiling shaders and is in firstFrameSeconds.) With vsync in
    // force, the wait for the display is in it.
    double busySeconds = 0.0;
    // From the program's start to the first frame on screen.
    double firstFrameSeconds = 0.0;
    // Summed over the frames drawn (a minimised window draws none).
    int drawnFrames = 0;
    std::int64_t draws = 0;
    std::int64_t triangles = 0;

    double FramesPerSecond() const { return seconds > 0.0 ? frames / seconds : 0.0; }
    double BusyMillisecondsPerFrame() const { return frames > 1 ? 1000.0 * busySeconds / (frames - 1) : 0.0; }
    double DrawsPerFrame() const { return drawnFrames > 0 ? static_cast<double>(draws) / drawnFrames : 0.0; }
    double TrianglesPerFrame() const {
        return drawnFrames > 0 ? static_cast<double>(triangles) / drawnFrames : 0.0;
    }
};

class WindowLoop {
public:
    // Becomes the runtime's input source until destroyed; whoever wants more input than the window's
    // can put a source of its own in front of WindowInput().
    WindowLoop(Runtime& runtime, SdlWindow& window, GlRenderer& renderer, WindowRunSettings settings = {});
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // One frame; false once the run is over.
    bool Step();
    // Steps to the end of the run; then, if the game has not quit by itself, quits it as a player
    // leaving would, which saves.
    void Run();

    // The window's events, which the runtime takes while the loop lives (a caller may pass them
    // through a source of its own).
    IInputSource& WindowInput() { return _input; }

    // Saves the frame being drawn into `file` once it is drawn (this frame, when asked during the
    // runtime's tick), without ending the run. The outcome goes to the trace as a "screenshot" line.
    void RequestScreenshot(std::filesystem::path file);

    const FrameStats& Stats() const { return _stats; }
    // One line: frames, frame rate, the cost of a frame, the time to the first frame, the
    // renderer's multisampling as the context allows it, and the triangles and draw calls of a frame on
    // average.
    std::string StatsLine() const;
    // Whether the run's own screenshot (WindowRunSettings::screenshotFile) has been taken.
    bool ScreenshotTaken() const { return _screenshotTaken; }
    // Why a screenshot could not be saved (the first that failed), naming the file.
    const std::optional<std::string>& ScreenshotError() const { return _screenshotError; }

private:
    using Clock = std::chrono::steady_clock;

    bool LengthReached() const;
    double FramePeriod() const;
    void WaitForNextFrame(Clock::time_point frameStart);
    void SaveRequestedScreenshots(glm::ivec2 size);

    Runtime& _runtime;
    SdlWindow& _window;
    GlRenderer& _renderer;
    WindowRunSettings _settings;
    SdlInputSource _input;
    RenderView _view;
    std::vector<CanvasDrawItem> _interface;
    FrameStats _stats;
    std::optional<Clock::time_point> _firstFrameStart;
    Clock::time_point _lastFrameStart;
    Clock::time_point _nextDeadline;
    std::vector<std::filesystem::path> _requestedScreenshots;
    bool _screenshotTaken = false;
    std::optional<std::string> _screenshotError;
};

} // namespace Engine::Backend
