#pragma once
// The shop: a row of four buttons along the bottom of a page, one per upgrade. Several pages carry one.

namespace Engine {
class GameObject;
} // namespace Engine

namespace Fendra::Scenes {

// The player sets the upgrades up (loading their levels) as it is created, before the buttons listen.
void BuildUpgradeShop(Engine::GameObject& parent);

} // namespace Fendra::Scenes
