#pragma once
// The enemy's body skins: four builds (proportions, colours and trim) the enemy draws from.

#include "game/enemy/EnemyBodySkin.h"

#include <span>

namespace Fendra::EnemySystem {

std::span<const EnemyBodySkin> EnemyBodySkins();

} // namespace Fendra::EnemySystem
