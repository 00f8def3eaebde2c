/*
 * Puts the framework manager on a root object, hangs its services on a child beneath it, then
 * builds the splash into the same scene.
 */
#include "game/scenes/BootScene.h"

#include "engine/core/GameObject.h"
#include "framework/core/VantorManager.h"
#include "game/scenes/FrameworkServices.h"
#include "game/scenes/Splash.h"

namespace Fendra::Scenes {

void BuildBootScene(Engine::Scene& scene) {
    Engine::GameObject& vantor = scene.CreateGameObject("Vantor");
    vantor.AddComponent<Vantor::Core::VantorManager>();
    BuildFrameworkServices(vantor.CreateChild("Services"));
    BuildSplash(scene);
}

} // namespace Fendra::Scenes
