#pragma once
// A haptics device that vibrates nothing and remembers every preset it was asked to play, for tests of
// code that gives the player haptic feedback.

#include "engine/haptics/IHapticsDevice.h"

#include <vector>

namespace Engine {

class RecordingHapticsDevice final : public IHapticsDevice {
public:
    bool Play(HapticPreset preset) override {
        _played.push_back(preset);
        return true;
    }

    // Oldest first.
    const std::vector<HapticPreset>& Played() const { return _played; }
    void ClearPlayed() { _played.clear(); }

private:
    std::vector<HapticPreset> _played;
};

} // namespace Engine
