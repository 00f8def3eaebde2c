/*
 * Picks the camera in use and converts between world points and screen pixels. Both conversions go
 * through the product of ProjectionMatrix and ViewMatrix, one directly and one by its inverse, so
 * they agree when given the same screen size. The overloads without a size take the current one
 * from Screen.
 */
#include "engine/render/Camera.h"

#include "engine/app/Screen.h"
#include "engine/core/Lifecycle.h"
#include "engine/render/LiveComponents.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Camera* Camera::Main() { return Main(Lifecycle::Current().Scenes()); }

Camera* Camera::Main(SceneManager& scenes) {
    Camera* first = nullptr;
    Camera* marked = nullptr;
    ForEachLive<Camera>(scenes, [&](Camera& camera) {
        if (!first) first = &camera;
        // When several cameras are marked, the first one visited wins.
        if (!marked && camera.IsMain()) marked = &camera;
    });
    return marked ? marked : first;
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    _near = std::max(nearClip, 1e-4f);
    // Equal planes would make the projection divide by zero: near 10 with far 5 gives a far plane
    // of 10.01.
    _far = std::max(farClip, _near * 1.001f);
}

void Camera::SetFog(float start, float end) {
    _fogStart = std::max(start, 0.0f);
    _fogEnd = std::max(end, _fogStart + 1e-3f);
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // For a unit rotation the conjugate is the inverse. The translation applies first, so the
    // world turns about the camera's position.
    const glm::mat4 worldToCamera = glm::mat4_cast(glm::conjugate(transform.Rotation())) *
                                    glm::translate(glm::mat4(1.0f), -transform.Position());
    // The camera looks down +z; the projection expects it to look down -z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * worldToCamera;
}

glm::mat4 Camera::ProjectionMatrix(glm::ivec2 screenSize) const {
    // A window with no height counts as one pixel high, which keeps the division finite.
    const float aspect =
        static_cast<float>(std::max(screenSize.x, 1)) / static_cast<float>(std::max(screenSize.y, 1));
    return glm::perspective(glm::radians(_fieldOfView), aspect, _near, _far);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return WorldToScreenPoint(world, Screen::Size());
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, glm::ivec2 screenSize) const {
    const glm::vec4 clip = ProjectionMatrix(screenSize) * ViewMatrix() * glm::vec4(world, 1.0f);
    // Taken along the forward axis in world units, because depth after the projection is not
    // linear in distance.
    const float depth = glm::dot(world - GetTransform().Position(), GetTransform().Forward());
    // A point in the camera's own plane has no projection; it goes far off screen instead of to infinity.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    const glm::vec2 size(screenSize);
    // Maps -1..1 to pixels: on a screen 1920 wide, an ndc.x of 0.5 lands at 0.75 * 1920 = 1440.
    return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, depth};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    return ScreenPointToRay(screen, Screen::Size());
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen, glm::ivec2 screenSize) const {
    const glm::vec2 size = glm::max(glm::vec2(screenSize), glm::vec2(1.0f));
    // The reverse of the mapping in WorldToScreenPoint: pixel 1440 of 1920 gives 0.5 again.
    const glm::vec2 ndc = screen / size * 2.0f - 1.0f;
    const glm::mat4 clipToWorld = glm::inverse(ProjectionMatrix(screenSize) * ViewMatrix());
    glm::vec4 nearPoint = clipToWorld * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = clipToWorld * glm::vec4(ndc, 1.0f, 1.0f);
    // The inverse projection leaves w different from 1, so both points need this division before
    // they can be subtracted.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

} // namespace Engine
