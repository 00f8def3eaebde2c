#include "game/scenes/BootScene.h"

#include "framework/core/VantorManager.h"
#include "game/scenes/ArenaSet.h"
#include "game/scenes/FrameworkServices.h"
#include "platform/core/GameObject.h"

namespace Fendra::Scenes {

void BuildBootScene(Engine::Scene& scene) {
    Engine::GameObject& vantor = scene.CreateGameObject("Vantor");
    vantor.AddComponent<Vantor::Core::VantorManager>();
    BuildFrameworkServices(vantor.CreateChild("Services"));
    BuildArenaSet(scene);
}

} // namespace Fendra::Scenes
