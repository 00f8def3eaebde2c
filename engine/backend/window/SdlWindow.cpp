/*
 * Opens a window by trying alternatives in order: StartVideo walks the candidate video drivers
 * until one initialises, then Open creates a window and context with the requested multisampling
 * and, if that fails, once more without it. Each failure travels back as text in the result, not
 * as an exception. A successful Open hands one initialised video subsystem, one window and one
 * context to the SdlWindow, whose destructor releases all three. The remaining methods query or
 * change that live window through SDL.
 */
#include "engine/backend/window/SdlWindow.h"

#ifdef __EMSCRIPTEN__
#include "engine/backend/web/BrowserCanvas.h"
#endif

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Engine::Backend {
namespace {

// Naming the driver keeps SDL from trying Wayland first on an X desktop, where it prints an error.
std::vector<std::string> VideoDriverCandidates() {
#ifdef __EMSCRIPTEN__
    // In a browser the page's canvas is the one display.
    return {"emscripten"};
#endif
    // A driver named here is the only candidate, so its failure has no fallback. An empty value
    // counts as unset, as it does for the two display variables below.
    if (const char* named = std::getenv("SDL_VIDEODRIVER"); named && *named) return {named};
    std::vector<std::string> candidates;
    if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland)
        candidates.push_back("wayland");
    if (const char* x11 = std::getenv("DISPLAY"); x11 && *x11) candidates.push_back("x11");
    return candidates;
}

// Returns nothing on success and the error text otherwise. Success leaves the video subsystem
// initialised, which the caller must balance with one SDL_QuitSubSystem.
std::optional<std::string> StartVideo() {
    const std::vector<std::string> candidates = VideoDriverCandidates();
    if (candidates.empty()) return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    std::string failures;
    for (const std::string& driver : candidates) {
        // The hint has to be set before initialisation, which is when SDL chooses its driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return std::nullopt;
        // SDL_GetError holds only the latest message, so it is saved before the next try. Two
        // failures read as "wayland: ...; x11: ...".
        failures += (failures.empty() ? "" : "; ") + driver + ": " + SDL_GetError();
    }
    return "no display could be opened (" + failures + ")";
}

// SDL reads these attributes when it creates the window and context, so this must run before
// SDL_CreateWindow, not merely before the context is made.
void RequestContext(int multisamples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A count of 1 or less asks for no multisampling: 4 gives one buffer with 4 samples, while 1
    // gives 0 and 0.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisamples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisamples > 1 ? multisamples : 0);
}

// Keeps the window's shape but shrinks it to fit the display's usable area, title bar included.
glm::ivec2 FitToDisplay(glm::ivec2 size) {
    constexpr int TitleBar = 40;
    SDL_Rect usable;
    // When the bounds can't be read or leave no room below the title bar, the requested size is
    // used unchanged. This also keeps the ratios below positive.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= TitleBar) return size;
    // The tighter direction decides for both. For 540 by 960 on a usable area of 1280 by 760, the
    // height gives 720 / 960 = 0.75 and the width about 2.37, so the window becomes 405 by 720.
    const double room =
        std::min(static_cast<double>(usable.w) / size.x, static_cast<double>(usable.h - TitleBar) / size.y);
    if (room >= 1.0) return size;
    // Truncation could turn a very narrow side into 0, so each side is kept at 1 or more.
    return {std::max(1, static_cast<int>(size.x * room)), std::max(1, static_cast<int>(size.y * room))};
}

#ifdef __EMSCRIPTEN__
// SDL would size the canvas at the screen's full pixel density; BrowserCanvas sizes it instead.
constexpr Uint32 HighDensity = 0;
#else
// With this flag the drawable can hold more pixels than the window has screen coordinates, which
// is why DrawableSize and Size are separate.
constexpr Uint32 HighDensity = SDL_WINDOW_ALLOW_HIGHDPI;
#endif

} // namespace

WindowOpenResult SdlWindow::Open(const WindowSettings& settings) {
    if (std::optional<std::string> error = StartVideo()) return {nullptr, std::move(error)};

    const glm::ivec2 size = FitToDisplay(settings.size);
    std::string failure;
    // The second pass drops multisampling. Only the last pass's failure is reported, as each one
    // overwrites the text before it.
    for (const int multisamples : {settings.multisamples, 0}) {
        RequestContext(multisamples);
        SDL_Window* window =
            SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | HighDensity);
        if (!window) {
            failure = std::string("the window could not be created: ") + SDL_GetError();
            continue;
        }
        SDL_GLContext context = SDL_GL_CreateContext(window);
        if (!context) {
            failure = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
            // The pixel format belongs to the window, so the next pass needs a new window and not
            // just another context.
            SDL_DestroyWindow(window);
            continue;
        }
        SDL_SetWindowMinimumSize(window, 180, 320);
        // SDL_GL_CreateContext has made the context current, which setting the swap interval
        // requires. The flag is true only if vsync was asked for and the driver accepted it.
        const bool vsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
        // The constructor is private, so std::make_unique can't reach it. The sample count stored
        // is the one requested in the pass that succeeded, so 0 after a fallback.
        return {std::unique_ptr<SdlWindow>(new SdlWindow(window, context, vsync, multisamples)),
                std::nullopt};
    }
    // Balances StartVideo; no SdlWindow exists on this path to do it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {nullptr, std::move(failure)};
}

// Teardown runs in reverse order of creation: the context goes before its window, and the
// subsystem last.
SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 SdlWindow::DrawableSize() const {
#ifdef __EMSCRIPTEN__
    // SDL counts the canvas in CSS pixels, whatever its drawing buffer holds.
    return BrowserCanvas::BufferSize();
#else
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
#endif
}

glm::ivec2 SdlWindow::Size() const {
    glm::ivec2 size(0);
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

// SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so this test covers both
// kinds of fullscreen.
bool SdlWindow::IsFullscreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlWindow::ToggleFullscreen() {
    // Desktop fullscreen covers the screen at its current mode instead of switching the display's
    // resolution.
    SDL_SetWindowFullscreen(_window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::SwapBuffers() { SDL_GL_SwapWindow(_window); }

unsigned int SdlWindow::Id() const { return SDL_GetWindowID(_window); }

} // namespace Engine::Backend
