#pragma once
// The light the 3D passes shade with: the scene's main light, or a soft sun from above and behind
// the camera's usual side when the scene has none.

#include "engine/EngineFwd.h"

#include <glm/vec3.hpp>

namespace Engine::Backend {

struct SceneLighting {
    glm::vec3 direction{0.303f, -0.808f, 0.505f}; // the way the light travels, unit length
    glm::vec3 color{0.8f, 0.77f, 0.72f};          // times the intensity
    glm::vec3 sky{0.42f, 0.48f, 0.6f};
    glm::vec3 ground{0.3f, 0.27f, 0.24f};

    static SceneLighting From(const Light* light);
};

} // namespace Engine::Backend
