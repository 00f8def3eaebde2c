#pragma once
// Camera: where the world is seen from. It looks down its transform's +z with a vertical field of
// view, and maps between the world and the screen (pixels, origin bottom-left) of the runtime's size.
// It draws the meshes of the layers in its culling mask (every layer by default): a first-person
// camera leaves out the body it sits in.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>

namespace Engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f}; // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera final : public Component {
public:
    // The camera marked main, or, when no live camera is marked, the first live camera; the persistent
    // scene first, then each loaded scene in hierarchy order. Null when there is none.
    static Camera* Main();
    static Camera* Main(SceneManager& scenes);

    bool IsMain() const { return _main; }
    void SetMain(bool main) { _main = main; }

    // Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClip() const { return _near; }
    float FarClip() const { return _far; }
    void SetClipPlanes(float nearClip, float farClip);
    const glm::vec4& ClearColor() const { return _clearColor; }
    void SetClearColor(const glm::vec4& color) { _clearColor = color; }
    // The sky behind everything: the clear colour at the horizon, turning to this colour straight up
    // and staying the clear colour below the horizon. Without one the sky is the flat clear colour.
    const std::optional<glm::vec4>& ZenithColor() const { return _zenithColor; }
    void SetZenithColor(const glm::vec4& color) { _zenithColor = color; }
    // Distance haze: surfaces fade into the clear colour from FogStart to FogEnd away from the camera,
    // which melts the far floor into the sky.
    float FogStart() const { return _fogStart; }
    float FogEnd() const { return _fogEnd; }
    void SetFog(float start, float end);
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(glm::ivec2 screenSize) const;

    // x and y in screen pixels, z the distance in front of the camera along its forward axis. Points
    // behind the camera (z <= 0) land mirrored on the screen; callers check z.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::ivec2 screenSize) const;
    // The ray from the near plane through a screen point, away from the camera.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    Ray ScreenPointToRay(const glm::vec2& screen, glm::ivec2 screenSize) const;

private:
    bool _main = false;
    float _fieldOfView = 60.0f;
    float _near = 0.1f;
    float _far = 200.0f;
    glm::vec4 _clearColor{0.55f, 0.75f, 0.95f, 1.0f};
    std::optional<glm::vec4> _zenithColor;
    float _fogStart = 60.0f;
    float _fogEnd = 200.0f;
    LayerMask _cullingMask = LayerMask::Everything();
};

} // namespace Engine
