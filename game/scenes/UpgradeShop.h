#pragma once
// The shop: a row of four buttons along the bottom of the game's interface, one per upgrade.

namespace Engine {
class GameObject;
} // namespace Engine

namespace Fendra::Scenes {

// The player sets the upgrades up (loading their levels) as it is created, before the buttons listen.
void BuildUpgradeShop(Engine::GameObject& canvas);

} // namespace Fendra::Scenes
