/*
 * Plays haptic presets as simple rumbles on SDL's first haptic device. OpenSdlHapticsDevice starts
 * the subsystem, tries that device and falls back to a silent one; on success the returned object
 * owns both the device and the subsystem's reference.
 */
#include "engine/backend/haptics/SdlHapticsDevice.h"

#include <SDL.h>

namespace Engine::Backend {
namespace {

// Strength runs from 0 to 1, as SDL_HapticRumblePlay expects.
struct Rumble {
    float strength;
    Uint32 milliseconds;
};

// A warning is felt as a refusal, a light impact as a tap under the finger.
Rumble RumbleOf(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::Warning:
        return {0.8f, 180};
    case HapticPreset::LightImpact:
        return {0.35f, 25};
    }
    // Reached only by a value outside the listed presets, which gives no rumble.
    return {0.0f, 0};
}

class SdlHapticsDevice final : public IHapticsDevice {
public:
    explicit SdlHapticsDevice(SDL_Haptic* haptic) : _haptic(haptic) {}
    ~SdlHapticsDevice() override {
        // The device must close before its subsystem shuts down.
        SDL_HapticClose(_haptic);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    SdlHapticsDevice(const SdlHapticsDevice&) = delete;
    SdlHapticsDevice& operator=(const SdlHapticsDevice&) = delete;

    bool Play(HapticPreset preset) override {
        const Rumble rumble = RumbleOf(preset);
        return SDL_HapticRumblePlay(_haptic, rumble.strength, rumble.milliseconds) == 0;
    }

private:
    SDL_Haptic* _haptic;
};

SDL_Haptic* OpenFirstRumble() {
    if (SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* haptic = SDL_HapticOpen(0);
    if (haptic == nullptr) return nullptr;
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) return haptic;
    // Opened but unable to rumble, so it is closed here, as no one else will own it.
    SDL_HapticClose(haptic);
    return nullptr;
}

} // namespace

std::unique_ptr<IHapticsDevice> OpenSdlHapticsDevice() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return std::make_unique<SilentHapticsDevice>();
    if (SDL_Haptic* haptic = OpenFirstRumble()) return std::make_unique<SdlHapticsDevice>(haptic);
    // Balances the successful SDL_InitSubSystem above, since the silent device will not.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return std::make_unique<SilentHapticsDevice>();
}

} // namespace Engine::Backend
