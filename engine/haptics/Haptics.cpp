#include "platform/haptics/Haptics.h"

#include "platform/core/Runtime.h"
#include "platform/haptics/IHapticsDevice.h"
#include "platform/trace/Trace.h"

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
    Trace::Record("haptic", {{"preset", HapticPresetName(preset)}, {"played", played}});
}

bool Haptics::IsEnabled() { return Runtime::Current().HapticsEnabled(); }
void Haptics::SetEnabled(bool enabled) { Runtime::Current().SetHapticsEnabled(enabled); }

} // namespace Engine
