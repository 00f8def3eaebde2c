#pragma once
// The shop: a row of four buttons along the bottom of the game's interface, one per upgrade.

namespace Engine {
class GameObject;
} // namespace Engine

namespace Fendra::Scenes {

// Sets the four upgrades up (loading their levels) before their buttons listen to them.
void BuildUpgradeShop(Engine::GameObject& canvas);

} // namespace Fendra::Scenes
