#pragma once
// The entrance of a page's items: each pops from nothing to full size, one after another, every time
// its page opens. The pops run on real time, so a page opened during a pause plays them too.

#include "engine/EngineFwd.h"

#include <vector>

namespace Fendra::Scenes {

// Seconds between the starts of two items in turn.
inline constexpr float EntranceStagger = 0.06f;

// The items pop in the order given, the first after `firstDelay`; null items are skipped.
void EnterInTurn(const std::vector<Engine::GameObject*>& items, float firstDelay = 0.1f);

} // namespace Fendra::Scenes
