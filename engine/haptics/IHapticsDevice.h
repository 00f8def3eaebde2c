#pragma once
// The phone's vibration motor as the engine sees it. The real device lives with the backend;
// SilentHapticsDevice stands in where there is none, and is what the runtime uses when none is set;
// UnheldHapticsDevice stands in for one that vibrates in nobody's hand.
// Main thread only.

#include "engine/haptics/Haptics.h"

namespace Engine {

class IHapticsDevice {
public:
    virtual ~IHapticsDevice() = default;
    // Starts the preset's vibration without waiting for it; false when nothing vibrated.
    virtual bool Play(HapticPreset preset) = 0;
};

class SilentHapticsDevice final : public IHapticsDevice {
public:
    bool Play(HapticPreset) override { return false; }
};

// A phone that vibrates where none is held (headless runs): every preset plays, and nothing is kept,
// however long the run.
class UnheldHapticsDevice final : public IHapticsDevice {
public:
    bool Play(HapticPreset) override { return true; }
};

} // namespace Engine
