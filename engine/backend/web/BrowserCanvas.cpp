#include "engine/backend/web/BrowserCanvas.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

// SDL's name for the page's canvas (Module.canvas).
constexpr const char* Canvas = "#canvas";

// clang-format off (the script is JavaScript, which it would take apart as C++)
// The CSS size is the laid-out one, as SDL reads it, which may fall between whole pixels.
EM_JS(void, fendra_canvas_fit, (double maxPixelRatio), {
    const canvas = Module.canvas;
    const box = canvas.getBoundingClientRect();
    const ratio = Math.min(window.devicePixelRatio || 1, maxPixelRatio);
    const width = Math.round(box.width * ratio);
    const height = Math.round(box.height * ratio);
    if (canvas.width != width) canvas.width = width;
    if (canvas.height != height) canvas.height = height;
});
// clang-format on

} // namespace

namespace Engine::Backend {

void BrowserCanvas::Fit() { fendra_canvas_fit(MaxPixelRatio); }

glm::ivec2 BrowserCanvas::BufferSize() {
    glm::ivec2 size(0);
    emscripten_get_canvas_element_size(Canvas, &size.x, &size.y);
    return size;
}

} // namespace Engine::Backend
