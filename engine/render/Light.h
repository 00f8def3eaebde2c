#pragma once
// Light: the sun of a scene. It shines along its transform's +z with a colour and an intensity, and
// brings the ambient light: a sky colour from above, a ground colour from below.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace Engine {

class Light final : public Component {
public:
    // The first live light, the persistent scene first; null when there is none.
    static Light* Main();
    static Light* Main(SceneManager& scenes);

    // The way the light travels, unit length.
    glm::vec3 Direction() const;

    const glm::vec3& Color() const { return _color; }
    void SetColor(const glm::vec3& color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

    const glm::vec3& AmbientSky() const { return _ambientSky; }
    const glm::vec3& AmbientGround() const { return _ambientGround; }
    void SetAmbient(const glm::vec3& sky, const glm::vec3& ground) {
        _ambientSky = sky;
        _ambientGround = ground;
    }

private:
    glm::vec3 _color{1.0f, 0.96f, 0.9f};
    float _intensity = 0.8f;
    glm::vec3 _ambientSky{0.42f, 0.48f, 0.6f};
    glm::vec3 _ambientGround{0.3f, 0.27f, 0.24f};
};

} // namespace Engine
