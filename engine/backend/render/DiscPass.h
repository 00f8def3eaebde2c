#pragma once
// Soft round discs drawn on world-space quads, blended over the meshes without hiding what is
// behind them: blob shadows lying on the ground, then particles turned to face the camera, those that
// mix by their opacity before those that add their light.

#include "engine/EngineFwd.h"
#include "engine/backend/BackendFwd.h"
#include "engine/backend/render/GlObject.h"
#include "engine/backend/render/ShaderProgram.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace Engine::Backend {

class DiscPass {
public:
    DiscPass();

    void Draw(const RenderView& view, const Camera& camera, const glm::mat4& viewProjection,
              DrawCounts& counts);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 corner; // -1 to 1 across the disc
        glm::vec4 color;
        float softness; // share of the radius over which the edge fades
    };

    // A disc of `radius` about `centre`, spanned by the unit axes `across` and `along`.
    void AddDisc(const glm::vec3& centre, const glm::vec3& across, const glm::vec3& along, float radius,
                 const glm::vec4& color, float softness);

    ShaderProgram _shader;
    GlVertexArray _vertexArray;
    GlBuffer _vertices;
    GlBuffer _indices;
    GLint _viewProjection;
    std::vector<Vertex> _vertexData;
    std::vector<std::uint32_t> _indexData;
    std::size_t _firstAdditive = 0;
};

} // namespace Engine::Backend
