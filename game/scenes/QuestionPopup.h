#pragma once
// The question service and its popup, on a canvas of their own over the game's interface and under the
// notifications: a dimmed screen, a panel with the question and a row of answer buttons.

#include "engine/EngineFwd.h"

namespace Fendra::Scenes {

// Above the game's interface, below the notifications.
inline constexpr int QuestionSortingOrder = 800;

void BuildQuestions(Engine::GameObject& services);

} // namespace Fendra::Scenes
