/*
 * Gates each play request on the enabled switch, passes it to the current device and traces the
 * outcome. Names and presets convert both ways through position in HapticPresetNames.
 */
#include "engine/haptics/Haptics.h"

#include "engine/haptics/IHapticsDevice.h"
#include "engine/trace/TraceKinds.h"

#include <iterator>

namespace Engine {

std::string_view HapticPresetName(HapticPreset preset) {
    const auto index = static_cast<std::size_t>(preset);
    return index < std::size(HapticPresetNames) ? HapticPresetNames[index] : "Unknown";
}

std::optional<HapticPreset> HapticPresetFromName(std::string_view name) {
    for (std::size_t i = 0; i < std::size(HapticPresetNames); ++i) {
        if (HapticPresetNames[i] == name) return static_cast<HapticPreset>(i);
    }
    return std::nullopt;
}

void Haptics::Play(HapticPreset preset) {
    // The && stops early: while the service is off, the device isn't even asked for.
    const bool played = IsEnabled() && Device().Play(preset);
    TraceKinds::Haptic(HapticPresetName(preset), played);
}

} // namespace Engine
