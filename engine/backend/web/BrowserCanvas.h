#pragma once
// The page's canvas, which the game draws into. Its drawing buffer is its CSS size at the screen's pixel
// density, but at most MaxPixelRatio device pixels to a CSS pixel: a phone's screen of 3 would otherwise
// have the game draw (and multisample) 2.25 times the pixels of 2 for a picture few can tell apart, and
// the browser scales the buffer up to the canvas's size. SDL keeps its window in CSS pixels and sets
// the buffer to that size whenever the page resizes or goes in or out of full screen, so the buffer is
// fitted again before each frame.

#include <glm/vec2.hpp>

namespace Engine::Backend {

class BrowserCanvas {
public:
    static constexpr double MaxPixelRatio = 2.0;

    // Sizes the drawing buffer to the canvas's CSS size times the capped pixel ratio, leaving a buffer
    // of that size as it is (setting it clears the picture).
    static void Fit();
    // The drawing buffer's size, in pixels.
    static glm::ivec2 BufferSize();
};

} // namespace Engine::Backend
