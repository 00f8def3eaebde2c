#pragma once
// Draws the scene's meshes as toons, depth-tested. Per vertex: the ambient light from sky and ground,
// the camera's distance haze, and all the light of a matte surface whose normal turns little across a
// triangle (the ground); per pixel: the sun in two tones, a band of rim light and a crisp highlight, and
// the haze eased. Lit meshes then get an ink outline: the mesh's hull pushed out along its normals by a few
// pixels and drawn inside out, so that only the band of it beyond the silhouette shows, which costs
// vertices rather than a pass over the whole screen. Unlit materials and those without a rim, a
// highlight or both have shaders of their own, since a software rasteriser runs every branch for every
// pixel.
//
// Opaque meshes go in the order of DrawOrder.h; each kind in a band is one instanced draw. Blended
// meshes are drawn later, over everything opaque, the farthest first. Meshes wholly outside the view
// are not drawn at all, and round shapes small on the screen are drawn with fewer triangles, their
// outlines kept within half a pixel.

#include "engine/EngineFwd.h"
#include "engine/backend/BackendFwd.h"
#include "engine/backend/render/GlObject.h"
#include "engine/backend/render/MeshDetail.h"
#include "engine/backend/render/ShaderProgram.h"
#include "engine/render/BlendMode.h"
#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace Engine::Backend {

class MeshPass {
public:
    // Uploads every primitive shape once, at each level of detail.
    MeshPass();

    // Sorts this frame's meshes and hands their instances to the card; draws nothing.
    void Prepare(const std::vector<const MeshRenderer*>& meshes, const Camera& camera, glm::ivec2 screenSize,
                 const SceneLighting& lighting);
    // The opaque meshes of the last Prepare, then the outlines of the lit ones.
    void DrawOpaque(DrawCounts& counts);
    // The blended meshes of the last Prepare, over what is on the screen.
    void DrawBlended(DrawCounts& counts);

private:
    // The shaders of the meshes' surfaces, and the outline's.
    enum class Program { Unlit, ToonPerVertex, Toon, ToonRim, ToonHighlight, ToonRimHighlight, Outline };
    static constexpr std::size_t ProgramCount = 7;

    // What the shaders read per mesh, packed as the instance buffer holds it.
    struct Instance {
        glm::mat4 model;
        glm::mat3 normalMatrix;
        glm::vec4 color;    // alpha: the opacity of a blended mesh
        glm::vec3 material; // rim, highlight, outline width as a share of the screen's height
    };
    // Meshes of one kind share a draw: one program, one shape at one detail (the index in _meshes),
    // all mirrored or none (mirroring turns their faces around).
    struct Batch {
        int band;
        std::uint32_t kind;
        float distance;
        BlendMode blend;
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
    struct ProgramUniforms {
        GLint viewProjection, cameraPosition, fogColor, fogRange, toLight, lightColor, sky, ground,
            screenSize;
    };

    void PointInstancesAt(std::size_t first) const;
    void SetUniforms(const Camera& camera, glm::ivec2 screenSize, const SceneLighting& lighting,
                     const glm::mat4& viewProjection);
    // Draws `batches`, whose instances start at `firstInstance` in the buffer, one draw per run of a
    // kind in a band (or, for the blended ones, of a kind and a blend mode).
    void DrawRuns(const std::vector<Batch>& batches, std::size_t firstInstance, bool outlines,
                  DrawCounts& counts);

    static constexpr std::size_t MeshCount = PrimitiveShapeCount * DetailSegments.size();

    std::array<std::unique_ptr<ShaderProgram>, ProgramCount> _programs;
    std::array<ProgramUniforms, ProgramCount> _uniforms;
    // Each shape at each detail level, the levels of a shape side by side, the full one first.
    std::array<GpuMesh, MeshCount> _meshes;
    GlBuffer _instances;
    std::vector<Batch> _opaque;
    std::vector<Batch> _outlines;
    std::vector<Batch> _blended;
    std::vector<Instance> _instanceData;
};

} // namespace Engine::Backend
