#pragma once
// The player's hands in front of the camera, wearing the skin the series picks, and the series itself
// that the reward card advances.

namespace Engine {
class Scene;
} // namespace Engine

namespace Fendra::Scenes {

void BuildPlayerHands(Engine::Scene& scene);

} // namespace Fendra::Scenes
