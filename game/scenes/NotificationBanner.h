#pragma once
// The notification service and its banner, on a canvas of their own that stays over the game and under
// the scene transition.

#include "engine/EngineFwd.h"

namespace Fendra::Scenes {

// Above the game's interface, below the scene transition.
inline constexpr int NotificationSortingOrder = 900;

void BuildNotifications(Engine::GameObject& services);

} // namespace Fendra::Scenes
