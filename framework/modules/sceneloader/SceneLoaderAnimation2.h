#pragma once
// A transition in which a full-screen circle slides in from the left to cover the screen and out to
// the right to uncover it.

#include "engine/EngineFwd.h"
#include "framework/modules/sceneloader/SceneLoaderAnimation.h"

#include <glm/vec3.hpp>

namespace Vantor::Modules::SceneLoaderSystem {

class SceneLoaderAnimation2 final : public SceneLoaderAnimation {
public:
    // Anchored positions of the circle; only x and y are used.
    glm::vec3 from{-3000.0f, 0.0f, 0.0f};
    glm::vec3 to{3000.0f, 0.0f, 0.0f};
    Engine::Image* circle = nullptr;

    Engine::Routine FadeIn() override;
    Engine::Routine FadeOut() override;
};

} // namespace Vantor::Modules::SceneLoaderSystem
