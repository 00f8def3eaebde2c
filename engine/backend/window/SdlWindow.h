#pragma once
// The game's window: an SDL window with an OpenGL ES 3.0 context made current on this thread. It
// opens in the shape of a phone held upright and can be resized and made fullscreen. In a browser it is
// the page's canvas, whose drawing buffer BrowserCanvas sizes.

#include "engine/backend/BackendFwd.h"

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace Engine::Backend {

struct WindowSettings {
    std::string title = "Fendra";
    // In screen coordinates; shrunk, keeping its shape, to fit a smaller display.
    glm::ivec2 size{540, 960};
    bool vsync = true;
    // Samples per pixel for smoother edges; the window opens without them if the driver refuses. None
    // by default: a software rasteriser (CI, remote desktops) takes twice as long a frame with four.
    int multisamples = 0;
};

struct WindowOpenResult {
    std::unique_ptr<SdlWindow> window;
    // Why no window could be opened (no display, no OpenGL ES 3.0), when it could not.
    std::optional<std::string> error;
};

class SdlWindow {
public:
    // The video driver is the one SDL_VIDEODRIVER names, or else the desktop's: Wayland when
    // WAYLAND_DISPLAY is set, then X11 when DISPLAY is. With neither, there is no display.
    static WindowOpenResult Open(const WindowSettings& settings = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The size of what is drawn, in pixels; the runtime's screen size.
    glm::ivec2 DrawableSize() const;
    // The size in the coordinates of mouse events, which differ from pixels on high-density displays.
    glm::ivec2 Size() const;
    bool IsFullscreen() const;
    void ToggleFullscreen();
    // Whether presenting waits for the display; when it does not, the frame loop paces itself.
    bool VsyncActive() const { return _vsync; }
    int Multisamples() const { return _multisamples; }
    void SwapBuffers();

    SDL_Window* Handle() const { return _window; }
    // Events name their window by this id.
    unsigned int Id() const;

private:
    SdlWindow(SDL_Window* window, void* context, bool vsync, int multisamples)
        : _window(window), _context(context), _vsync(vsync), _multisamples(multisamples) {}

    SDL_Window* _window;
    void* _context;
    bool _vsync;
    int _multisamples;
};

} // namespace Engine::Backend
