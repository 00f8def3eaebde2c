#pragma once
// The sky behind everything: the camera's clear colour at the horizon, turning to its zenith colour
// overhead. It is drawn after the opaque meshes, at the far end of the depth range, so that only the
// pixels nothing covers are shaded; the gradient is worked out at the vertices of a grid over the
// screen and interpolated, so each pixel costs no more than a flat fill. Below the horizon the sky is
// the clear colour the frame starts with, so only the cells of the grid that reach above it are drawn.

#include "engine/EngineFwd.h"
#include "engine/backend/BackendFwd.h"
#include "engine/backend/render/GlObject.h"
#include "engine/backend/render/ShaderProgram.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <vector>

namespace Engine::Backend {

class SkyPass {
public:
    SkyPass();

    // Draws nothing for a camera without a zenith colour: its clear colour is the sky.
    void Draw(const Camera& camera, const glm::mat4& viewProjection, DrawCounts& counts);

private:
    ShaderProgram _shader;
    GlVertexArray _vertexArray;
    GlBuffer _vertices;
    GlBuffer _indices;
    // The grid's corners, in clip space, and this frame's triangles over the cells with sky in them.
    std::vector<glm::vec2> _grid;
    std::vector<std::uint16_t> _cells;
    std::vector<bool> _aboveHorizon;
    GLint _clipToWorld, _horizon, _zenith;
};

} // namespace Engine::Backend
