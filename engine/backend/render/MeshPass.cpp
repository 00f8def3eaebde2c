#include "engine/backend/render/MeshPass.h"

#include "engine/backend/render/SceneLighting.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace Engine::Backend {
namespace {

const char* const VertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec3 aColor;
layout(location = 10) in vec3 aMaterial;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
flat out vec3 vColor;
flat out vec3 vMaterial;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vColor = aColor;
    vMaterial = aMaterial;
    gl_Position = uViewProjection * world;
}
)";

const char* const FragmentShader = R"(#version 300 es
precision highp float;
in vec3 vWorldPosition;
in vec3 vNormal;
flat in vec3 vColor;
flat in vec3 vMaterial; // lit (1) or not (0), rim, highlight
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;

// Linear up to 0.8, then easing towards white, so bright lights do not flatten colours into blots.
vec3 SoftClip(vec3 color) {
    vec3 over = max(color - 0.8, 0.0);
    return min(color, 0.8) + over / (1.0 + 5.0 * over);
}

// By squaring rather than pow, which a software rasteriser works out through a logarithm and an
// exponential for every pixel.
float Pow40(float x) {
    float x2 = x * x;
    float x5 = x2 * x2 * x;
    float x10 = x5 * x5;
    float x20 = x10 * x10;
    return x20 * x20;
}

void main() {
    float haze = smoothstep(uFogRange.x, uFogRange.y, distance(uCameraPosition, vWorldPosition));
    if (vMaterial.x < 0.5) {
        fragColor = vec4(mix(vColor, uFogColor, haze), 1.0);
        return;
    }
    vec3 normal = normalize(vNormal);
    vec3 toLight = -uLightDirection;
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    // Wrapping the light past the terminator keeps the shadowed side soft, as painted toys look.
    float sun = clamp((dot(normal, toLight) + 0.3) / 1.3, 0.0, 1.0);
    vec3 ambient = mix(uGround, uSky, normal.y * 0.5 + 0.5);
    float facing = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    float rim = facing * facing * facing * vMaterial.y;
    float highlight = Pow40(max(dot(normal, normalize(toLight + toEye)), 0.0)) * vMaterial.z;
    highlight *= step(0.0, dot(normal, toLight));
    vec3 color = vColor * (ambient + uLightColor * sun) + (0.6 * uSky + 0.4 * uLightColor) * rim +
                 uLightColor * highlight;
    fragColor = vec4(mix(SoftClip(color), uFogColor, haze), 1.0);
}
)";

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
};

constexpr GLuint ModelLocation = 2;
constexpr GLuint NormalMatrixLocation = 6;
constexpr GLuint ColorLocation = 9;
constexpr GLuint MaterialLocation = 10;

// The six planes bounding what the camera sees, pointing inwards, each with a unit normal.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& viewProjection) {
    const glm::mat4 rows = glm::transpose(viewProjection);
    std::array<glm::vec4, 6> planes{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                    rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (glm::vec4& plane : planes) plane /= glm::length(glm::vec3(plane));
    return planes;
}

// A mesh small on the screen is drawn with the fewest segments whose outline strays less than this many
// pixels from the full one: a circle of r pixels drawn with n segments strays r (1 - cos(pi / n))
// inside it.
constexpr float OutlineError = 0.4f;

std::size_t DetailLevel(PrimitiveShape shape, float radiusPixels, const std::array<int, 3>& segments) {
    if (shape == PrimitiveShape::Box || shape == PrimitiveShape::Plane) return 0;
    for (std::size_t level = segments.size() - 1; level > 0; --level) {
        const float stray =
            radiusPixels * (1.0f - std::cos(glm::pi<float>() / static_cast<float>(segments[level])));
        if (stray < OutlineError) return level;
    }
    return 0;
}

bool OutsideFrustum(const std::array<glm::vec4, 6>& planes, const glm::vec3& centre, float radius) {
    return std::any_of(planes.begin(), planes.end(), [&](const glm::vec4& plane) {
        return glm::dot(glm::vec3(plane), centre) + plane.w < -radius;
    });
}

} // namespace

MeshPass::MeshPass() : _shader("mesh", VertexShader, FragmentShader) {
    static_assert(sizeof(Instance) == 31 * sizeof(float), "instances are packed floats");
    for (std::size_t index = 0; index < _meshes.size(); ++index) {
        const MeshData data = BuildPrimitiveMesh(static_cast<PrimitiveShape>(index / DetailSegments.size()),
                                                 DetailSegments[index % DetailSegments.size()]);
        std::vector<Vertex> vertices;
        vertices.reserve(data.positions.size());
        for (std::size_t i = 0; i < data.positions.size(); ++i)
            vertices.push_back({data.positions[i], data.normals[i]});

        GpuMesh& mesh = _meshes[index];
        glBindVertexArray(mesh.vertexArray.Name());
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.Name());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                     vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.Name());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, normal)));
        for (GLuint location = ModelLocation; location <= MaterialLocation; ++location) {
            glEnableVertexAttribArray(location);
            glVertexAttribDivisor(location, 1);
        }
        mesh.indexCount = static_cast<GLsizei>(data.indices.size());
        for (const glm::vec3& position : data.positions)
            mesh.boundingRadius = std::max(mesh.boundingRadius, glm::length(position));
    }
    glBindVertexArray(0);

    _viewProjection = _shader.Uniform("uViewProjection");
    _lightDirection = _shader.Uniform("uLightDirection");
    _lightColor = _shader.Uniform("uLightColor");
    _sky = _shader.Uniform("uSky");
    _ground = _shader.Uniform("uGround");
    _cameraPosition = _shader.Uniform("uCameraPosition");
    _fogColor = _shader.Uniform("uFogColor");
    _fogRange = _shader.Uniform("uFogRange");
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
    attribute(ColorLocation, 3, offsetof(Instance, color));
    attribute(MaterialLocation, 3, offsetof(Instance, material));
}

void MeshPass::Draw(const std::vector<const MeshRenderer*>& meshes, const Camera& camera,
                    glm::ivec2 screenSize, const SceneLighting& lighting) {
    _batches.clear();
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
        const float largestScale =
            std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                      glm::length(glm::vec3(model[2]))});
        const std::size_t first = static_cast<std::size_t>(mesh->Shape()) * DetailSegments.size();
        const float radius = largestScale * _meshes[first].boundingRadius;
        if (OutsideFrustum(frustum, centre, radius)) continue;
        const float distance = glm::distance(centre, cameraPosition);
        const float radiusPixels =
            distance > radius ? radius * pixelsPerUnit / distance : static_cast<float>(screenSize.y);
        const Material& material = mesh->GetMaterial();
        _batches.push_back(
            {first + DetailLevel(mesh->Shape(), radiusPixels, DetailSegments),
             determinant < 0.0f,
             distance,
             {model, glm::transpose(glm::inverse(glm::mat3(model))), material.color,
              glm::vec3(material.shading == Shading::Lit ? 1.0f : 0.0f, material.rim, material.specular)}});
    }
    if (_batches.empty()) return;
    // Near meshes first: the depth test then spares the shading of what they hide, which a software
    // rasteriser pays for in full.
    std::stable_sort(_batches.begin(), _batches.end(), [](const Batch& a, const Batch& b) {
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.mirrored != b.mirrored) return a.mirrored < b.mirrored;
        return a.distance < b.distance;
    });
    _instanceData.clear();
    for (const Batch& batch : _batches) _instanceData.push_back(batch.instance);

    _shader.Use();
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(_cameraPosition, 1, glm::value_ptr(cameraPosition));
    glUniform3fv(_fogColor, 1, glm::value_ptr(glm::vec3(camera.ClearColor())));
    glUniform2f(_fogRange, camera.FogStart(), camera.FogEnd());
    glUniform3fv(_lightDirection, 1, glm::value_ptr(lighting.direction));
    glUniform3fv(_lightColor, 1, glm::value_ptr(lighting.color));
    glUniform3fv(_sky, 1, glm::value_ptr(lighting.sky));
    glUniform3fv(_ground, 1, glm::value_ptr(lighting.ground));

    glBindBuffer(GL_ARRAY_BUFFER, _instances.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceData.size() * sizeof(Instance)),
                 _instanceData.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    for (std::size_t first = 0; first < _batches.size();) {
        std::size_t end = first + 1;
        while (end < _batches.size() && _batches[end].mesh == _batches[first].mesh &&
               _batches[end].mirrored == _batches[first].mirrored) {
            ++end;
        }
        const GpuMesh& gpu = _meshes[_batches[first].mesh];
        glBindVertexArray(gpu.vertexArray.Name());
        PointInstancesAt(first);
        // The camera flips handedness on the way to the screen (it looks down +z), so outside faces,
        // counter-clockwise in the world, reach the screen clockwise; a mirroring scale flips them back.
        glFrontFace(_batches[first].mirrored ? GL_CCW : GL_CW);
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(end - first));
        first = end;
    }
    glBindVertexArray(0);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
}

} // namespace Engine::Backend
