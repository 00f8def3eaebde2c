#include "engine/haptics/Haptics.h"

#include "engine/core/Runtime.h"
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
    Runtime& runtime = Runtime::Current();
    const bool played = runtime.HapticsEnabled() && runtime.HapticsDevice().Play(preset);
    TraceKinds::Haptic(HapticPresetName(preset), played);
}

bool Haptics::IsEnabled() { return Runtime::Current().HapticsEnabled(); }
void Haptics::SetEnabled(bool enabled) { Runtime::Current().SetHapticsEnabled(enabled); }

} // namespace Engine
