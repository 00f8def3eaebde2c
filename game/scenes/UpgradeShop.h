#pragma once
// The shop: a row of four buttons along the bottom of a page, one per upgrade, that pop in one after
// another when the page opens, after the page's own items. Several pages carry one.

#include "engine/EngineFwd.h"

namespace Fendra::Scenes {

// The player sets the upgrades up (loading their levels) as it is created, before the buttons listen.
void BuildUpgradeShop(Engine::GameObject& parent);

} // namespace Fendra::Scenes
