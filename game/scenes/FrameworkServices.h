#pragma once
// The framework services that live beneath the framework manager for the whole run: time scale, touch,
// saved settings, sound, haptics, wallets, scores, levels, the debug keys, questions, notifications,
// analytics and the scene loader with its transition overlay.

#include "engine/EngineFwd.h"

namespace Fendra::Scenes {

// Builds the services under `services`, in the order the manager sets them up: the saved settings
// come before the sound service that follows them.
void BuildFrameworkServices(Engine::GameObject& services);

} // namespace Fendra::Scenes
