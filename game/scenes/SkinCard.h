#pragma once
// The reward card of the hand skins: the next skin's picture, its progress bar and the "equipped"
// label, at the top right of the game's interface under the score.

namespace Engine {
class GameObject;
} // namespace Engine

namespace Fendra::Scenes {

void BuildSkinCard(Engine::GameObject& canvas);

} // namespace Fendra::Scenes
