#include "engine/backend/render/SkyPass.h"

#include "engine/backend/render/DrawCounts.h"
#include "engine/render/Camera.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

namespace Engine::Backend {
namespace {

// Each vertex looks along its own ray into the world and takes the colour of the sky that way. The
// deepening follows the square root of the height above the horizon: quick near it, slow overhead.
const char* const VertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
uniform mat4 uClipToWorld;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec3 vColor;
void main() {
    vec4 near = uClipToWorld * vec4(aPosition, -1.0, 1.0);
    vec4 far = uClipToWorld * vec4(aPosition, 1.0, 1.0);
    vec3 ray = normalize(far.xyz / far.w - near.xyz / near.w);
    vColor = mix(uHorizon, uZenith, sqrt(max(ray.y, 0.0)));
    gl_Position = vec4(aPosition, 1.0, 1.0);
}
)";

const char* const FragmentShader = R"(#version 300 es
precision mediump float;
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// Enough rows for the curve to read smooth on a tall screen, and columns for a camera that rolls.
constexpr int Columns = 4;
constexpr int Rows = 16;

} // namespace

SkyPass::SkyPass()
    : _shader("sky", VertexShader, FragmentShader), _clipToWorld(_shader.Uniform("uClipToWorld")),
      _horizon(_shader.Uniform("uHorizon")), _zenith(_shader.Uniform("uZenith")) {
    for (int row = 0; row <= Rows; ++row) {
        for (int column = 0; column <= Columns; ++column) {
            _grid.emplace_back(-1.0f + 2.0f * static_cast<float>(column) / Columns,
                               -1.0f + 2.0f * static_cast<float>(row) / Rows);
        }
    }
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_grid.size() * sizeof(glm::vec2)), _grid.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glBindVertexArray(0);
}

void SkyPass::Draw(const Camera& camera, const glm::mat4& viewProjection, DrawCounts& counts) {
    if (!camera.ZenithColor()) return;
    const glm::mat4 clipToWorld = glm::inverse(viewProjection);
    // Whether a ray looks up is the sign of a linear function across the screen, so a cell whose
    // corners all look level or down holds nothing but the horizon's colour, which the clear left there.
    _aboveHorizon.clear();
    for (const glm::vec2& corner : _grid) {
        const glm::vec4 near = clipToWorld * glm::vec4(corner, -1.0f, 1.0f);
        const glm::vec4 far = clipToWorld * glm::vec4(corner, 1.0f, 1.0f);
        _aboveHorizon.push_back(far.y / far.w - near.y / near.w > 0.0f);
    }
    _cells.clear();
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const auto corner = static_cast<std::uint16_t>(row * (Columns + 1) + column);
            const auto right = static_cast<std::uint16_t>(corner + 1);
            const auto above = static_cast<std::uint16_t>(corner + Columns + 1);
            const auto aboveRight = static_cast<std::uint16_t>(above + 1);
            if (!_aboveHorizon[corner] && !_aboveHorizon[right] && !_aboveHorizon[above] &&
                !_aboveHorizon[aboveRight]) {
                continue;
            }
            _cells.insert(_cells.end(), {corner, right, above, right, aboveRight, above});
        }
    }
    if (_cells.empty()) return;

    _shader.Use();
    glUniformMatrix4fv(_clipToWorld, 1, GL_FALSE, glm::value_ptr(clipToWorld));
    glUniform3fv(_horizon, 1, glm::value_ptr(glm::vec3(camera.ClearColor())));
    glUniform3fv(_zenith, 1, glm::value_ptr(glm::vec3(*camera.ZenithColor())));
    glEnable(GL_DEPTH_TEST);
    // The depth buffer is cleared to the far end, where the sky lies: only what is still clear passes.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(_vertexArray.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_cells.size() * sizeof(std::uint16_t)),
                 _cells.data(), GL_STREAM_DRAW);
    const auto indexCount = static_cast<GLsizei>(_cells.size());
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
    counts.Add(indexCount);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

} // namespace Engine::Backend
