// The least a window of the game's kind can cost: an SDL2 window of 540x960 with an OpenGL ES 3.0
// context asked for as the game asks for its own, drawing four triangles a frame, paced to 60 fps as
// the game's window loop paces its frames. It prints the game's exit line with the same figures
// measured the same way, so bench/window_vs_empty.sh can set the two side by side. Given a number of
// samples per pixel, it draws into a multisampled framebuffer and resolves it into the window, as the
// game's renderer does.
//
//     empty_window [SECONDS] [MULTISAMPLES]    (3 s without multisampling when not given)

#include "bench/support/FourTriangles.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Width = 540;
constexpr int Height = 960;
constexpr double FramePeriod = 1.0 / 60.0;

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

} // namespace

int main(int argc, char** argv) {
    const Clock::time_point startedAt = Clock::now();
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    const int multisamples = argc > 2 ? std::atoi(argv[2]) : 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
        return 1;
    }
    FendraBench::RequestTheGamesContext();
    SDL_Window* window =
        SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    const GLuint program = context ? FendraBench::FourTrianglesProgram() : 0;
    if (!program) {
        std::fprintf(stderr, "empty_window: no OpenGL ES 3.0 window: %s\n", SDL_GetError());
        return 1;
    }
    const bool vsync = SDL_GL_SetSwapInterval(1) == 0;

    const GLuint vertexArray = FendraBench::FourTrianglesVertexArray();

    GLint alpha = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                          &alpha);
    GLuint framebuffer = 0;
    GLuint renderbuffers[2] = {0, 0};
    int samplesWidth = 0;
    int samplesHeight = 0;

    // Counted as the game's window loop counts: the first frame apart, the rest without their waits.
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FramePeriod));
    int frames = 0;
    double busySeconds = 0.0;
    double firstFrameSeconds = 0.0;
    int width = Width;
    int height = Height;
    const Clock::time_point firstFrameStart = Clock::now();
    Clock::time_point deadline = firstFrameStart;
    for (bool open = true; open && SecondsBetween(firstFrameStart, Clock::now()) < seconds;) {
        const Clock::time_point frameStart = Clock::now();
        for (SDL_Event event; SDL_PollEvent(&event);) open = open && event.type != SDL_QUIT;
        SDL_GL_GetDrawableSize(window, &width, &height);
        if (multisamples > 1 && (width != samplesWidth || height != samplesHeight)) {
            if (framebuffer == 0) {
                glGenFramebuffers(1, &framebuffer);
                glGenRenderbuffers(2, renderbuffers);
            }
            glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisamples, alpha > 0 ? GL_RGBA8 : GL_RGB8,
                                             width, height);
            glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisamples, GL_DEPTH_COMPONENT24, width,
                                             height);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                      renderbuffers[0]);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[1]);
            samplesWidth = width;
            samplesHeight = height;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, width, height);
        glClearColor(0.08f, 0.09f, 0.12f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program);
        glDrawArrays(GL_TRIANGLES, 0, FendraBench::FourTrianglesCorners);
        if (framebuffer != 0) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        SDL_GL_SwapWindow(window);
        const Clock::time_point frameEnd = Clock::now();
        if (++frames == 1)
            firstFrameSeconds = SecondsBetween(startedAt, frameEnd);
        else
            busySeconds += SecondsBetween(frameStart, frameEnd);
        deadline += period;
        if (deadline < frameStart) deadline = frameStart + period;
        std::this_thread::sleep_until(deadline);
    }
    const double runSeconds = SecondsBetween(firstFrameStart, Clock::now());
    std::printf(
        "Window run: %d frames in %.2f s (%.1f fps), %.2f ms of work a frame, first frame %.0f ms after "
        "start (%dx%d, vsync %s, %dx multisampling)\n",
        frames, runSeconds, frames / runSeconds, frames > 1 ? 1000.0 * busySeconds / (frames - 1) : 0.0,
        1000.0 * firstFrameSeconds, width, height, vsync ? "on" : "off", multisamples > 1 ? multisamples : 0);

    if (framebuffer != 0) {
        glDeleteRenderbuffers(2, renderbuffers);
        glDeleteFramebuffers(1, &framebuffer);
    }
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
