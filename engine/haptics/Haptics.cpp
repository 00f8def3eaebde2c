#include "engine/haptics/Haptics.h"

#include "engine/haptics/IHapticsDevice.h"
#include "engine/trace/TraceKinds.h"

namespace Engine {

std::string_view HapticPresetName(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::Warning:
        return "Warning";
    case HapticPreset::LightImpact:
        return "LightImpact";
    }
    return "Unknown";
}

void Haptics::Play(HapticPreset preset) {
    const bool played = IsEnabled() && Device().Play(preset);
    TraceKinds::Haptic(HapticPresetName(preset), played);
}

} // namespace Engine
