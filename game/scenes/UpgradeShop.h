#pragma once
// The shop: a row of four buttons along the bottom of a page, one per upgrade. Several pages carry one.

namespace Engine {
class GameObject;
} // namespace Engine

namespace Fendra::Scenes {

// Sets the four upgrades up (loading their levels), once per scene, before any shop's buttons listen
// to them: an upgrade's set-up drops its listeners.
void SetupUpgrades();

void BuildUpgradeShop(Engine::GameObject& parent);

} // namespace Fendra::Scenes
