#pragma once
// The game scene's interface root: the canvas with the widget registry, the value displays, the upgrade
// shop and the hand skins' reward card.

namespace Engine {
class Scene;
} // namespace Engine

namespace Fendra::Scenes {

void BuildGameInterface(Engine::Scene& scene);

} // namespace Fendra::Scenes
