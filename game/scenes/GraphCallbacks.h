#pragma once
// The game's answers to graph callbacks: its sound effects by name (the sound service) and its menus by
// name (the menu registry, opened and closed with their animations). And the names the game answers, as
// they stand in its scenes: every sound, every menu and every object with a component that takes graph
// messages, by its path from its scene's root; the asset GraphCallbackNames the graph check reads must
// equal them (a test holds it so).

#include "animgraph/files/CallbackNames.h"
#include "engine/EngineFwd.h"

#include <vector>

namespace Fendra::Scenes {

void AnswerGraphCallbacks();

Kinetra::Files::CallbackNames GameCallbackNames(const std::vector<Engine::Scene*>& scenes);

} // namespace Fendra::Scenes
