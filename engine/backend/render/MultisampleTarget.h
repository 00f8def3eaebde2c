#pragma once
// Where a frame is drawn with several samples per pixel, for smooth edges, then resolved into the
// window's framebuffer. The renderer owns the samples rather than the window system, whose multisampled
// surfaces some drivers report and then draw without (Mesa's software rasteriser on a virtual display),
// and whose choices differ between desktop, phone and browser.

#include "engine/backend/render/GlObject.h"

#include <glm/vec2.hpp>

namespace Engine::Backend {

class MultisampleTarget {
public:
    // The samples asked for, lowered to what the context can make; 0 (or 1) draws straight to the window.
    explicit MultisampleTarget(int samples);
    ~MultisampleTarget();
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;

    // Samples per pixel, as checked against the context at start and when the target is first made: 0
    // without multisampling.
    int Samples() const { return _samples; }

    // Makes the frame's drawing go to the samples, at `size` pixels.
    void Begin(glm::ivec2 size);
    // Averages the samples into the window's framebuffer, which is bound again after.
    void Resolve();

private:
    int _samples = 0;
    glm::ivec2 _size{0};
    GLuint _framebuffer = 0;
    GLuint _color = 0;
    GLuint _depth = 0;
};

} // namespace Engine::Backend
