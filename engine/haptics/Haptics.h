#pragma once
// Short vibrations of the phone, by preset, on the runtime's haptics device (silent when none is set).
//
// The service can be switched off, as the player's vibration setting does; switched off, or on a device
// that cannot vibrate, a preset plays nothing and writes nothing to the log. Every call is one "haptic"
// trace line with the preset and whether it played.

#include <optional>
#include <string_view>

namespace Engine {

class IHapticsDevice;

enum class HapticPreset { Warning, LightImpact };

// By preset, in the enumeration's order.
inline constexpr std::string_view HapticPresetNames[] = {"Warning", "LightImpact"};

// "Warning" or "LightImpact".
std::string_view HapticPresetName(HapticPreset preset);
// The preset of that name, if any.
std::optional<HapticPreset> HapticPresetFromName(std::string_view name);

class Haptics {
public:
    static void Play(HapticPreset preset);

    // On at the start of every run.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

private:
    // The running runtime's; the runtime, above this folder, defines it.
    static IHapticsDevice& Device();
};

} // namespace Engine
