/*
 * Picks a scene's main light and derives its direction from the transform.
 */
#include "engine/render/Light.h"

#include "engine/core/Lifecycle.h"
#include "engine/render/LiveComponents.h"

namespace Engine {

Light* Light::Main() { return Main(Lifecycle::Current().Scenes()); }

Light* Light::Main(SceneManager& scenes) {
    Light* first = nullptr;
    // The walk cannot stop early, so later lights are visited but ignored.
    ForEachLive<Light>(scenes, [&](Light& light) {
        if (!first) first = &light;
    });
    return first;
}

glm::vec3 Light::Direction() const { return glm::normalize(GetTransform().Forward()); }

} // namespace Engine
