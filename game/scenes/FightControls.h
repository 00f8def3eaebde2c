#pragma once
// The fight's own controls: a dodge button in each bottom corner, above the shop, sized for a thumb,
// and the player's input, which also turns taps elsewhere into the start of the game and punches.

namespace Engine {
class GameObject;
} // namespace Engine

namespace Fendra::Scenes {

void BuildFightControls(Engine::GameObject& canvas);

} // namespace Fendra::Scenes
