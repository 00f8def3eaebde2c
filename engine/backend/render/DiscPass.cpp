/*
 * Gathers a frame's shadows and particles into one list of vertices and one of indices, uploads
 * both and draws them in at most two calls. Draw empties the lists, AddDisc appends a quad for
 * each disc, and _firstAdditive marks where the index list passes from mixed to additive discs.
 * The constructor records the vertex layout once in the vertex array, so Draw only has to bind it
 * and refill the buffers.
 */
#include "engine/backend/render/DiscPass.h"

#include "engine/backend/render/BlendState.h"
#include "engine/backend/render/DrawCounts.h"
#include "engine/core/Transform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderView.h"

#include <glm/gtc/type_ptr.hpp>

namespace Engine::Backend {
namespace {

const char* const VertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSoftness;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
out float vSoftness;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    vSoftness = aSoftness;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The corner runs from -1 to 1, so its length is the distance from the middle in radii; the quad's
// own corners, at about 1.41, are discarded. With a softness of 0.35 a disc is at full strength up
// to 0.65, half faded at 0.825 and gone at 1. Softness must stay above 0, since smoothstep is
// undefined when its two edges meet.
const char* const FragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
in float vSoftness;
out vec4 fragColor;
void main() {
    float distance = length(vCorner);
    float alpha = vColor.a * (1.0 - smoothstep(1.0 - vSoftness, 1.0, distance));
    if (alpha <= 0.0) discard;
    fragColor = vec4(vColor.rgb, alpha);
}
)";

// Shadows sit this far above the ground, over the floor and anything painted on it.
constexpr float ShadowLift = 0.02f;
constexpr float ShadowSoftness = 0.8f;
constexpr float ParticleSoftness = 0.35f;
constexpr glm::vec3 ShadowColor{0.05f, 0.05f, 0.12f};

} // namespace

// _shader is declared before _viewProjection and so is built first, which the uniform lookup
// needs.
DiscPass::DiscPass()
    : _shader("disc", VertexShader, FragmentShader), _viewProjection(_shader.Uniform("uViewProjection")) {
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    // The vertex array keeps this binding, unlike that of GL_ARRAY_BUFFER, so Draw fills the index
    // buffer without binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, softness)));
    glBindVertexArray(0);
}

void DiscPass::AddDisc(const glm::vec3& centre, const glm::vec3& across, const glm::vec3& along, float radius,
                       const glm::vec4& color, float softness) {
    const auto first = static_cast<std::uint32_t>(_vertexData.size());
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        _vertexData.push_back(
            {centre + radius * (corner.x * across + corner.y * along), corner, color, softness});
    }
    // Two triangles share the diagonal from the first corner to the third: a second disc starts at
    // vertex 4 and adds 4, 5, 6 and 4, 6, 7.
    _indexData.insert(_indexData.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void DiscPass::Draw(const RenderView& view, const Camera& camera, const glm::mat4& viewProjection,
                    DrawCounts& counts) {
    _vertexData.clear();
    _indexData.clear();
    for (const MeshRenderer* mesh : view.meshes) {
        if (const auto shadow = BlobShadowUnder(*mesh)) {
            AddDisc(shadow->centre + glm::vec3(0.0f, ShadowLift, 0.0f), {1, 0, 0}, {0, 0, 1}, shadow->radius,
                    glm::vec4(ShadowColor, shadow->opacity), ShadowSoftness);
        }
    }
    const glm::vec3 right = camera.GetTransform().Right();
    const glm::vec3 up = camera.GetTransform().Up();
    // The mixed ones first, then the added ones, which brighten whatever lies under them in any order.
    for (const bool additive : {false, true}) {
        // Shadows and mixed particles are all in by now. Two shadows and three mixed particles
        // make 5 discs of 6 indices, so the additive range starts at index 30, byte 120.
        if (additive) _firstAdditive = _indexData.size();
        for (const ParticleSystem* system : view.particles) {
            for (const Particle& particle : system->Particles()) {
                if ((particle.blend == BlendMode::Additive) != additive) continue;
                // AddDisc takes a radius, so the size, a full width, is halved.
                AddDisc(particle.position, right, up, 0.5f * particle.CurrentSize(), particle.CurrentColor(),
                        ParticleSoftness);
            }
        }
    }
    if (_indexData.empty()) return;

    _shader.Use();
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexData.size() * sizeof(Vertex)),
                 _vertexData.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indexData.size() * sizeof(std::uint32_t)),
                 _indexData.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    // Discs are tested against the depth of the opaque meshes but write none, so neither
    // overlapping discs nor the blended meshes drawn later are cut off by a quad.
    glDepthMask(GL_FALSE);
    const auto drawRange = [&](std::size_t first, std::size_t end, BlendMode mode) {
        if (end == first) return;
        UseBlendMode(mode);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
        counts.Add(static_cast<std::int64_t>(end - first));
    };
    drawRange(0, _firstAdditive, BlendMode::Alpha);
    drawRange(_firstAdditive, _indexData.size(), BlendMode::Additive);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    UseBlendMode(BlendMode::Opaque);
}

} // namespace Engine::Backend
