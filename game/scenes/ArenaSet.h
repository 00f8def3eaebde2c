#pragma once
// The stage fights happen on: the camera, the sun, a round platform on a meadow, pillars with
// lanterns behind it, hills on the horizon, and the effects (particles, damage numbers) hits use.

#include "platform/core/Scene.h"

namespace Fendra::Scenes {

void BuildArenaSet(Engine::Scene& scene);

} // namespace Fendra::Scenes
