#include "engine/backend/render/MeshPass.h"

#include "engine/backend/render/BlendState.h"
#include "engine/backend/render/DrawCounts.h"
#include "engine/backend/render/DrawOrder.h"
#include "engine/backend/render/MeshDetail.h"
#include "engine/backend/render/SceneLighting.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <initializer_list>
#include <string>

namespace Engine::Backend {
namespace {

// What every mesh vertex shader reads: the vertex's position, its instance (placement, normal matrix,
// colour and material) and the haze's range, which both kinds of pass work out per vertex.
const char* const MeshVertexInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColor;
layout(location = 11) in vec3 aMaterial;
uniform mat4 uViewProjection;
uniform vec2 uFogRange;
float FogAt(float depth) { return (depth - uFogRange.x) / (uFogRange.y - uFogRange.x); }
)";

// What the surfaces' and outlines' shaders share, per vertex or per pixel.
const char* const ShadingFunctions = R"(
// Eased, so the haze thickens gently from where it starts.
float Haze(float fog) {
    float haze = clamp(fog, 0.0, 1.0);
    return haze * haze * (3.0 - 2.0 * haze);
}
// Linear up to 0.8, then easing towards white, so bright lights do not flatten colours into blots.
vec3 SoftClip(vec3 color) {
    vec3 over = max(color - 0.8, 0.0);
    return min(color, 0.8) + over / (1.0 + 5.0 * over);
}
)";

// In high precision: at half precision, drivers interpolate the normal across a large triangle that
// reaches behind the camera (a floor underfoot) to nothing.
const char* const SurfacePrecision = "precision highp float;\n";

// A surface is lit in one of three ways. PIXEL_LIGHT: the normal is interpolated and the sun's two
// tones (with RIM the rim, with HIGHLIGHT the highlight) worked out per pixel, from parts that are
// linear across a triangle and so are summed per vertex. VERTEX_LIGHT: the whole light per vertex, for
// surfaces whose normal turns little across a triangle. Neither: the colour as it is.
//
// The haze is linear in the depth in front of the camera, which a triangle interpolates exactly however
// large it is, so it is worked out per vertex and only eased per pixel.
const char* const SurfaceVertexShader = R"(
layout(location = 1) in vec3 aNormal;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
out float vFog;
flat out float vAlpha;
#if defined(PIXEL_LIGHT)
out vec3 vNormal;
// The colour in the shade, and what the sun adds to it at full.
out vec3 vShade;
flat out vec3 vSunlit;
#if defined(RIM) || defined(HIGHLIGHT)
uniform vec3 uCameraPosition;
out vec3 vToEye;
#endif
#ifdef RIM
flat out vec3 vRim;
#endif
#ifdef HIGHLIGHT
flat out vec3 vHighlight;
#endif
#elif defined(VERTEX_LIGHT)
out vec3 vColor;
#else
flat out vec3 vColor;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vFog = FogAt(gl_Position.w);
    vAlpha = aColor.a;
#if defined(PIXEL_LIGHT) || defined(VERTEX_LIGHT)
    vec3 normal = aNormalMatrix * aNormal;
    vec3 ambient = mix(uGround, uSky, normalize(normal).y * 0.5 + 0.5);
    vec3 shade = aColor.rgb * (ambient + 0.2 * uLightColor);
    vec3 sunlit = aColor.rgb * 0.8 * uLightColor;
#endif
#if defined(PIXEL_LIGHT)
    vNormal = normal;
    vShade = shade;
    vSunlit = sunlit;
#if defined(RIM) || defined(HIGHLIGHT)
    vToEye = uCameraPosition - world.xyz;
#endif
#ifdef RIM
    vRim = (0.6 * uSky + 0.4 * uLightColor) * aMaterial.x;
#endif
#ifdef HIGHLIGHT
    vHighlight = uLightColor * aMaterial.y;
#endif
#elif defined(VERTEX_LIGHT)
    vColor = SoftClip(shade + sunlit * smoothstep(0.0, 0.12, dot(normalize(normal), uToLight)));
#else
    vColor = aColor.rgb;
#endif
}
)";

const char* const SurfaceFragmentShader = R"(
in float vFog;
flat in float vAlpha;
uniform vec3 uFogColor;
#if defined(PIXEL_LIGHT)
uniform vec3 uToLight;
in vec3 vNormal;
in vec3 vShade;
flat in vec3 vSunlit;
#if defined(RIM) || defined(HIGHLIGHT)
in vec3 vToEye;
#endif
#ifdef RIM
flat in vec3 vRim;
#endif
#ifdef HIGHLIGHT
flat in vec3 vHighlight;
#endif
#elif defined(VERTEX_LIGHT)
in vec3 vColor;
#else
flat in vec3 vColor;
#endif
out vec4 fragColor;

void main() {
#if defined(PIXEL_LIGHT)
    vec3 normal = normalize(vNormal);
    // The toon ramp: shade and light in two tones, the step between them just wide enough not to
    // crawl as the shape turns.
    float sun = smoothstep(0.0, 0.12, dot(normal, uToLight));
    vec3 color = vShade + vSunlit * sun;
#if defined(RIM) || defined(HIGHLIGHT)
    vec3 toEye = normalize(vToEye);
#endif
#ifdef RIM
    float facing = 1.0 - max(dot(normal, toEye), 0.0);
    color += vRim * (smoothstep(0.6, 0.7, facing) * (0.4 + 0.6 * sun));
#endif
#ifdef HIGHLIGHT
    color += vHighlight * (smoothstep(0.92, 0.95, dot(normal, normalize(uToLight + toEye))) * sun);
#endif
    color = SoftClip(color);
#else
    vec3 color = vColor;
#endif
    fragColor = vec4(mix(color, uFogColor, Haze(vFog)), vAlpha);
}
)";

// Each vertex moves across the screen, away from the shape's middle, by the outline's width in pixels:
// the direction is the screen's image of its welded normal, so the hull stays closed at hard edges.
// The ink, hazed, is worked out per vertex: the band is a few pixels wide, and its depth changes little
// along a triangle of it.
const char* const OutlineVertexShader = R"(
layout(location = 2) in vec3 aOutlineNormal;
uniform vec2 uScreenSize;
uniform vec3 uFogColor;
out vec3 vInk;
void main() {
    vec4 clip = uViewProjection * (aModel * vec4(aPosition, 1.0));
    vec4 along = uViewProjection * vec4(aNormalMatrix * aOutlineNormal, 0.0);
    vec2 across = (along.xy - clip.xy / clip.w * along.w) * uScreenSize;
    float length2 = dot(across, across);
    if (length2 > 0.0) {
        vec2 pixels = across * inversesqrt(length2) * aMaterial.z * uScreenSize.y;
        clip.xy += pixels * 2.0 / uScreenSize * clip.w;
    }
    gl_Position = clip;
    // Ink of the surface's own hue, much darker.
    vInk = mix(aColor.rgb * 0.15, uFogColor, Haze(FogAt(clip.w)));
}
)";

const char* const OutlineFragmentShader = R"(
precision mediump float;
in vec3 vInk;
out vec4 fragColor;
void main() { fragColor = vec4(vInk, 1.0); }
)";

std::string Source(const char* defines, std::initializer_list<const char*> parts) {
    std::string source = std::string("#version 300 es\n") + defines;
    for (const char* part : parts) source += part;
    return source;
}

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec3 outlineNormal;
};

constexpr GLuint ModelLocation = 3;
constexpr GLuint NormalMatrixLocation = 7;
constexpr GLuint ColorLocation = 10;
constexpr GLuint MaterialLocation = 11;

// The six planes bounding what the camera sees, pointing inwards, each with a unit normal.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& viewProjection) {
    const glm::mat4 rows = glm::transpose(viewProjection);
    std::array<glm::vec4, 6> planes{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                    rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (glm::vec4& plane : planes) plane /= glm::length(glm::vec3(plane));
    return planes;
}

// Flat faces, and a cylinder's side, which turns by one segment across the toon ramp's step, so that
// the light worked out at its corners and blended between them looks the same as the light worked out
// at every pixel.
bool TurnsLittleAcrossATriangle(PrimitiveShape shape) {
    return shape == PrimitiveShape::Box || shape == PrimitiveShape::Plane ||
           shape == PrimitiveShape::Cylinder;
}

bool OutsideFrustum(const std::array<glm::vec4, 6>& planes, const glm::vec3& centre, float radius) {
    return std::any_of(planes.begin(), planes.end(), [&](const glm::vec4& plane) {
        return glm::dot(glm::vec3(plane), centre) + plane.w < -radius;
    });
}

// An ink line no wider than this share of the mesh's own radius on the screen, so that small or far
// things do not drown in it.
constexpr float OutlineShareOfRadius = 0.25f;

} // namespace

MeshPass::MeshPass() {
    const auto build = [&](Program program, const char* name, const std::string& vertex,
                           const std::string& fragment) {
        const auto index = static_cast<std::size_t>(program);
        _programs[index] = std::make_unique<ShaderProgram>(name, vertex.c_str(), fragment.c_str());
        const ShaderProgram& shader = *_programs[index];
        _uniforms[index] = {shader.Uniform("uViewProjection"),
                            shader.Uniform("uCameraPosition"),
                            shader.Uniform("uFogColor"),
                            shader.Uniform("uFogRange"),
                            shader.Uniform("uToLight"),
                            shader.Uniform("uLightColor"),
                            shader.Uniform("uSky"),
                            shader.Uniform("uGround"),
                            shader.Uniform("uScreenSize")};
    };
    const auto surface = [&](Program program, const char* name, const char* defines) {
        build(program, name, Source(defines, {MeshVertexInputs, ShadingFunctions, SurfaceVertexShader}),
              Source(defines, {SurfacePrecision, ShadingFunctions, SurfaceFragmentShader}));
    };
    surface(Program::Unlit, "unlit mesh", "");
    surface(Program::ToonPerVertex, "toon mesh lit per vertex", "#define VERTEX_LIGHT\n");
    surface(Program::Toon, "toon mesh", "#define PIXEL_LIGHT\n");
    surface(Program::ToonRim, "toon mesh with rim", "#define PIXEL_LIGHT\n#define RIM\n");
    surface(Program::ToonHighlight, "toon mesh with highlight", "#define PIXEL_LIGHT\n#define HIGHLIGHT\n");
    surface(Program::ToonRimHighlight, "toon mesh with rim and highlight",
            "#define PIXEL_LIGHT\n#define RIM\n#define HIGHLIGHT\n");
    build(Program::Outline, "outline", Source("", {MeshVertexInputs, ShadingFunctions, OutlineVertexShader}),
          Source("", {OutlineFragmentShader}));

    static_assert(sizeof(Instance) == 32 * sizeof(float), "instances are packed floats");
    for (std::size_t index = 0; index < _meshes.size(); ++index) {
        const MeshData data = BuildPrimitiveMesh(static_cast<PrimitiveShape>(index / DetailSegments.size()),
                                                 DetailSegments[index % DetailSegments.size()]);
        const std::vector<glm::vec3> outlineNormals = SmoothNormals(data);
        std::vector<Vertex> vertices;
        vertices.reserve(data.positions.size());
        for (std::size_t i = 0; i < data.positions.size(); ++i)
            vertices.push_back({data.positions[i], data.normals[i], outlineNormals[i]});

        GpuMesh& mesh = _meshes[index];
        glBindVertexArray(mesh.vertexArray.Name());
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.Name());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                     vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.Name());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        const auto vertexAttribute = [](GLuint location, std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  reinterpret_cast<const void*>(offset));
        };
        vertexAttribute(0, offsetof(Vertex, position));
        vertexAttribute(1, offsetof(Vertex, normal));
        vertexAttribute(2, offsetof(Vertex, outlineNormal));
        for (GLuint location = ModelLocation; location <= MaterialLocation; ++location) {
            glEnableVertexAttribArray(location);
            glVertexAttribDivisor(location, 1);
        }
        mesh.indexCount = static_cast<GLsizei>(data.indices.size());
        for (const glm::vec3& position : data.positions)
            mesh.boundingRadius = std::max(mesh.boundingRadius, glm::length(position));
    }
    glBindVertexArray(0);
}

// OpenGL ES 3.0 cannot start an instanced draw part way into the buffer, so the per-instance
// attributes are pointed at the batch's first instance instead.
void MeshPass::PointInstancesAt(std::size_t first) const {
    const std::size_t base = first * sizeof(Instance);
    const auto attribute = [&](GLuint location, GLint components, std::size_t offset) {
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + offset));
    };
    for (GLuint column = 0; column < 4; ++column) {
        attribute(ModelLocation + column, 4, offsetof(Instance, model) + column * sizeof(glm::vec4));
    }
    for (GLuint column = 0; column < 3; ++column) {
        attribute(NormalMatrixLocation + column, 3,
                  offsetof(Instance, normalMatrix) + column * sizeof(glm::vec3));
    }
    attribute(ColorLocation, 4, offsetof(Instance, color));
    attribute(MaterialLocation, 3, offsetof(Instance, material));
}

void MeshPass::Prepare(const std::vector<const MeshRenderer*>& meshes, const Camera& camera,
                       glm::ivec2 screenSize, const SceneLighting& lighting) {
    _opaque.clear();
    _outlines.clear();
    _blended.clear();
    const glm::mat4 projection = camera.ProjectionMatrix(screenSize);
    const glm::mat4 viewProjection = projection * camera.ViewMatrix();
    // A unit across, one unit in front of the camera, is this many pixels high.
    const float pixelsPerUnit = projection[1][1] * 0.5f * static_cast<float>(screenSize.y);
    const glm::vec3 cameraPosition = camera.GetTransform().Position();
    const std::array<glm::vec4, 6> frustum = FrustumPlanes(viewProjection);
    for (const MeshRenderer* mesh : meshes) {
        const glm::mat4 model = mesh->GetTransform().LocalToWorldMatrix();
        const float determinant = glm::determinant(glm::mat3(model));
        // Scaled to nothing, a mesh covers no pixel and its normals cannot be had.
        if (std::abs(determinant) < 1e-12f) continue;
        const glm::vec3 centre(model[3]);
        const glm::vec3 scale(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                              glm::length(glm::vec3(model[2])));
        const std::size_t first = static_cast<std::size_t>(mesh->Shape()) * DetailSegments.size();
        const float radius = std::max({scale.x, scale.y, scale.z}) * _meshes[first].boundingRadius;
        if (OutsideFrustum(frustum, centre, radius)) continue;
        const float distance = glm::distance(centre, cameraPosition);
        const auto onScreen = [&](float size, float away) {
            return away > size ? size * pixelsPerUnit / away : static_cast<float>(screenSize.y);
        };
        const float radiusPixels = onScreen(radius, distance);
        // A long shape's curve comes nearer the camera than its middle, by as much as its straight part.
        const float curve = CurveRadius(mesh->Shape(), scale);
        const float curvePixels = onScreen(curve, distance - (radius - curve));
        const auto detailFor = [&](float pixels, float error) {
            return first + (curve > 0.0f ? DetailLevel(pixels, error) : 0);
        };
        const Material& material = mesh->GetMaterial();
        const bool lit = material.shading == Shading::Lit;
        const bool rim = material.rim > 0.0f;
        const bool highlight = material.specular > 0.0f;
        const Program program = !lit                                        ? Program::Unlit
                                : rim && highlight                          ? Program::ToonRimHighlight
                                : rim                                       ? Program::ToonRim
                                : highlight                                 ? Program::ToonHighlight
                                : TurnsLittleAcrossATriangle(mesh->Shape()) ? Program::ToonPerVertex
                                                                            : Program::Toon;
        const std::size_t detail = detailFor(curvePixels, SilhouetteError);
        const std::uint32_t mirrored = determinant < 0.0f ? 1 : 0;
        const auto kind = [&](Program of, std::size_t level) {
            return static_cast<std::uint32_t>((static_cast<std::size_t>(of) * MeshCount + level) * 2) +
                   mirrored;
        };
        const float outline = lit && material.blend == BlendMode::Opaque
                                  ? std::min(material.outline, OutlineShareOfRadius * radiusPixels /
                                                                   static_cast<float>(screenSize.y))
                                  : 0.0f;
        const float order = material.blend == BlendMode::Opaque ? FarSide(distance, radius) : distance;
        const Batch batch{DistanceBand(order),
                          kind(program, detail),
                          order,
                          material.blend,
                          {model, glm::transpose(glm::inverse(glm::mat3(model))),
                           glm::vec4(material.color, std::clamp(material.opacity, 0.0f, 1.0f)),
                           glm::vec3(material.rim, material.specular, outline)}};
        if (material.blend != BlendMode::Opaque) {
            _blended.push_back(batch);
            continue;
        }
        _opaque.push_back(batch);
        if (outline > 0.0f) {
            // The hull may cut into its ink band by a quarter of its width before anyone sees it.
            const float inkPixels = outline * static_cast<float>(screenSize.y);
            _outlines.push_back(batch);
            _outlines.back().kind =
                kind(Program::Outline, detailFor(curvePixels + inkPixels, 0.25f * inkPixels));
            // Drawn after every surface, hulls find nearly all they cover hidden already whatever
            // their order, so each kind of them is one draw.
            _outlines.back().band = 0;
        }
    }
    SortForDrawing(_opaque);
    SortForDrawing(_outlines);
    std::stable_sort(_blended.begin(), _blended.end(),
                     [](const Batch& a, const Batch& b) { return a.distance > b.distance; });

    _instanceData.clear();
    for (const std::vector<Batch>* batches : {&_opaque, &_outlines, &_blended}) {
        for (const Batch& batch : *batches) _instanceData.push_back(batch.instance);
    }
    if (_instanceData.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, _instances.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceData.size() * sizeof(Instance)),
                 _instanceData.data(), GL_STREAM_DRAW);
    SetUniforms(camera, screenSize, lighting, viewProjection);
}

void MeshPass::SetUniforms(const Camera& camera, glm::ivec2 screenSize, const SceneLighting& lighting,
                           const glm::mat4& viewProjection) {
    const glm::vec3 cameraPosition = camera.GetTransform().Position();
    const glm::vec3 toLight = -lighting.direction;
    for (std::size_t index = 0; index < ProgramCount; ++index) {
        const ProgramUniforms& uniforms = _uniforms[index];
        _programs[index]->Use();
        glUniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(uniforms.cameraPosition, 1, glm::value_ptr(cameraPosition));
        glUniform3fv(uniforms.fogColor, 1, glm::value_ptr(glm::vec3(camera.ClearColor())));
        glUniform2f(uniforms.fogRange, camera.FogStart(),
                    std::max(camera.FogEnd(), camera.FogStart() + 1e-3f));
        glUniform3fv(uniforms.toLight, 1, glm::value_ptr(toLight));
        glUniform3fv(uniforms.lightColor, 1, glm::value_ptr(lighting.color));
        glUniform3fv(uniforms.sky, 1, glm::value_ptr(lighting.sky));
        glUniform3fv(uniforms.ground, 1, glm::value_ptr(lighting.ground));
        glUniform2f(uniforms.screenSize, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
    }
}

void MeshPass::DrawRuns(const std::vector<Batch>& batches, std::size_t firstInstance, bool outlines,
                        DrawCounts& counts) {
    glBindBuffer(GL_ARRAY_BUFFER, _instances.Name());
    std::uint32_t program = ~0u;
    for (std::size_t first = 0; first < batches.size();) {
        const Batch& head = batches[first];
        std::size_t end = first + 1;
        while (end < batches.size() && batches[end].kind == head.kind && batches[end].band == head.band &&
               batches[end].blend == head.blend) {
            ++end;
        }
        const std::uint32_t mirrored = head.kind % 2;
        const std::size_t mesh = (head.kind / 2) % MeshCount;
        if (const std::uint32_t drawnWith = head.kind / 2 / MeshCount; drawnWith != program) {
            program = drawnWith;
            _programs[program]->Use();
        }
        if (head.blend != BlendMode::Opaque) UseBlendMode(head.blend);
        const GpuMesh& gpu = _meshes[mesh];
        glBindVertexArray(gpu.vertexArray.Name());
        PointInstancesAt(firstInstance + first);
        // The camera flips handedness on the way to the screen (it looks down +z), so outside faces,
        // counter-clockwise in the world, reach the screen clockwise; a mirroring scale flips them back.
        // An outline shows the inside of its hull, which is the side culling would otherwise keep.
        glFrontFace((mirrored != 0) != outlines ? GL_CCW : GL_CW);
        const auto instances = static_cast<GLsizei>(end - first);
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, instances);
        counts.Add(gpu.indexCount, instances);
        first = end;
    }
    glBindVertexArray(0);
    glFrontFace(GL_CCW);
}

void MeshPass::DrawOpaque(DrawCounts& counts) {
    if (_opaque.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    UseBlendMode(BlendMode::Opaque);
    glEnable(GL_CULL_FACE);
    DrawRuns(_opaque, 0, false, counts);
    DrawRuns(_outlines, _opaque.size(), true, counts);
    glDisable(GL_CULL_FACE);
}

void MeshPass::DrawBlended(DrawCounts& counts) {
    if (_blended.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    DrawRuns(_blended, _opaque.size() + _outlines.size(), false, counts);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    UseBlendMode(BlendMode::Opaque);
}

} // namespace Engine::Backend
