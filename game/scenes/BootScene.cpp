#include "game/scenes/BootScene.h"

#include "framework/core/VantorManager.h"
#include "game/scenes/FrameworkServices.h"
#include "game/scenes/OpenGameScene.h"
#include "platform/core/GameObject.h"

namespace Fendra::Scenes {

void BuildBootScene(Engine::Scene& scene) {
    Engine::GameObject& vantor = scene.CreateGameObject("Vantor");
    vantor.AddComponent<Vantor::Core::VantorManager>();
    BuildFrameworkServices(vantor.CreateChild("Services"));
    scene.CreateGameObject("Open Game").AddComponent<OpenGameScene>();
}

} // namespace Fendra::Scenes
