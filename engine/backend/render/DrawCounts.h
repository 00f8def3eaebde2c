#pragma once
// What a frame cost the graphics card in calls and geometry: every draw call the renderer made, and
// the triangles those calls sent, each instance's counted.

#include <cstdint>

namespace Engine::Backend {

struct DrawCounts {
    std::int64_t draws = 0;
    std::int64_t triangles = 0;

    void Add(std::int64_t indices, std::int64_t instances = 1) {
        ++draws;
        triangles += indices / 3 * instances;
    }
};

} // namespace Engine::Backend
