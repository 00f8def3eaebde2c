#pragma once
// Draws the scene's meshes, depth-tested, with one shader: ambient light from sky and ground, the
// sun wrapped softly around each shape, a rim of light along silhouettes, a small highlight, and
// the camera's distance haze. Meshes of one shape go in one instanced draw, since each draw call
// costs a software rasteriser dearly, and meshes wholly outside the view are not drawn at all. Round
// shapes small on the screen are drawn with fewer triangles, their outlines kept within half a pixel.

#include "engine/EngineFwd.h"
#include "engine/backend/BackendFwd.h"
#include "engine/backend/render/GlObject.h"
#include "engine/backend/render/ShaderProgram.h"
#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <vector>

namespace Engine::Backend {

class MeshPass {
public:
    // Uploads every primitive shape once.
    MeshPass();

    void Draw(const std::vector<const MeshRenderer*>& meshes, const Camera& camera, glm::ivec2 screenSize,
              const SceneLighting& lighting);

private:
    // What the shader reads per mesh, packed as the instance buffer holds it.
    struct Instance {
        glm::mat4 model;
        glm::mat3 normalMatrix;
        glm::vec3 color;
        glm::vec3 material; // lit (1) or not (0), rim, highlight
    };
    // Meshes drawn together: one shape at one detail (the index in _meshes), all mirrored or none
    // (mirroring turns their faces around), nearest first.
    struct Batch {
        std::size_t mesh;
        bool mirrored;
        float distance;
        Instance instance;
    };
    struct GpuMesh {
        GlVertexArray vertexArray;
        GlBuffer vertices;
        GlBuffer indices;
        GLsizei indexCount = 0;
        // Of the sphere about the shape's origin that holds it.
        float boundingRadius = 0.0f;
    };

    void PointInstancesAt(std::size_t first) const;

    ShaderProgram _shader;
    // Round shapes are uploaded at each of these numbers of segments, the first the shapes' own.
    static constexpr std::array<int, 3> DetailSegments{PrimitiveSegments, 16, 8};

    // Each shape at each detail level, the levels of a shape side by side, the full one first.
    std::array<GpuMesh, PrimitiveShapeCount * DetailSegments.size()> _meshes;
    GlBuffer _instances;
    GLint _viewProjection, _lightDirection, _lightColor, _sky, _ground, _cameraPosition, _fogColor, _fogRange;
    std::vector<Batch> _batches;
    std::vector<Instance> _instanceData;
};

} // namespace Engine::Backend
