#include "game/scenes/BootScene.h"

#include "framework/core/VantorManager.h"
#include "framework/core/VantorTimeManager.h"
#include "platform/core/GameObject.h"

namespace Fendra::Scenes {

void BuildBootScene(Engine::Scene& scene) {
    Engine::GameObject& vantor = scene.CreateGameObject("Vantor");
    vantor.AddComponent<Vantor::Core::VantorManager>();
    Engine::GameObject& services = vantor.CreateChild("Services");
    services.CreateChild("Time").AddComponent<Vantor::Core::VantorTimeManager>();
}

} // namespace Fendra::Scenes
