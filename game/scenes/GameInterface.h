#pragma once
// The game scene's interface root: the canvas with the widget registry and the value displays.

namespace Engine {
class Scene;
} // namespace Engine

namespace Fendra::Scenes {

void BuildGameInterface(Engine::Scene& scene);

} // namespace Fendra::Scenes
