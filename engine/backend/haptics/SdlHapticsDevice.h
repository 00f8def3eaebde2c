#pragma once
// The phone's vibration motor through SDL's haptic subsystem: a rumble on the first haptic device.

#include "engine/haptics/IHapticsDevice.h"

#include <memory>

namespace Engine::Backend {

// The first haptic device that can rumble, or a silent device when there is none (or SDL's haptic
// subsystem cannot start). Never null; says nothing either way.
std::unique_ptr<IHapticsDevice> OpenSdlHapticsDevice();

} // namespace Engine::Backend
