// The least a page of the game's kind can cost, for bench/browser_bench.sh: the empty window of
// bench/empty_window.cpp in the browser. An SDL2 window on the page's canvas with an OpenGL ES 3.0
// (WebGL 2) context asked for as the game asks for its own, drawing four triangles a frame into a
// framebuffer of as many samples as the game's renderer takes, resolved into the canvas, sized as the
// game sizes it, one frame for each of the browser's animation frames as the game's loop runs. On its
// first frame it tells the page it is up, as the game does, so that the page marks the first frame the
// same way for both.

#include "bench/support/FourTriangles.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <cstdio>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

// The game's renderer's samples per pixel.
constexpr int Multisamples = 4;

// clang-format off (the script is JavaScript, which it would take apart as C++)
// The page around it may be a bare one, without the game's page hooks.
EM_JS(void, empty_page_show, (), {
    if (Module.fendraPage) Module.fendraPage.started();
});
// The canvas at the resolution the game draws at: its CSS size at the screen's pixel density, at most 2
// device pixels to a CSS pixel (engine/backend/web/BrowserCanvas).
EM_JS(void, empty_page_fit_canvas, (), {
    const canvas = Module.canvas;
    const box = canvas.getBoundingClientRect();
    const ratio = Math.min(window.devicePixelRatio || 1, 2);
    const width = Math.round(box.width * ratio);
    const height = Math.round(box.height * ratio);
    if (canvas.width != width) canvas.width = width;
    if (canvas.height != height) canvas.height = height;
});
// clang-format on

struct EmptyPage {
    SDL_Window* window = nullptr;
    GLuint program = 0;
    GLuint vertexArray = 0;
    GLuint framebuffer = 0;
    GLuint renderbuffers[2] = {0, 0};
    int samplesWidth = 0;
    int samplesHeight = 0;
    int frames = 0;

    // The samples follow the canvas, which follows the page's size and pixel density.
    void FitSamples(int width, int height) {
        if (width == samplesWidth && height == samplesHeight) return;
        if (framebuffer == 0) {
            glGenFramebuffers(1, &framebuffer);
            glGenRenderbuffers(2, renderbuffers);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Multisamples, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Multisamples, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[1]);
        samplesWidth = width;
        samplesHeight = height;
    }

    void Frame() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        empty_page_fit_canvas();
        int width = 0;
        int height = 0;
        emscripten_get_canvas_element_size("#canvas", &width, &height);
        FitSamples(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, width, height);
        glClearColor(0.08f, 0.09f, 0.12f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program);
        glBindVertexArray(vertexArray);
        glDrawArrays(GL_TRIANGLES, 0, FendraBench::FourTrianglesCorners);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        SDL_GL_SwapWindow(window);
        if (++frames == 1) empty_page_show();
    }
};

void StepFrame(void* page) { static_cast<EmptyPage*>(page)->Frame(); }

} // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "empty_page: %s\n", SDL_GetError());
        return 1;
    }
    FendraBench::RequestTheGamesContext();
    // The page lives on after main() returns, and the frames with it.
    auto* page = new EmptyPage();
    page->window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    SDL_GLContext context = page->window ? SDL_GL_CreateContext(page->window) : nullptr;
    page->program = context ? FendraBench::FourTrianglesProgram() : 0;
    if (!page->program) {
        std::fprintf(stderr, "empty_page: no OpenGL ES 3.0 context: %s\n", SDL_GetError());
        return 1;
    }
    page->vertexArray = FendraBench::FourTrianglesVertexArray();
    emscripten_set_main_loop_arg(StepFrame, page, 0, false);
    return 0;
}
