#include "platform/audio/PcmAudio.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::int16_t ToPcm16(float sample) {
    if (std::isnan(sample)) return 0;
    const float scaled = std::clamp(sample, -1.0f, 1.0f) * 32767.0f;
    // Rounds half away from zero, as std::lround does, at a fraction of its cost.
    return static_cast<std::int16_t>(scaled + (scaled < 0.0f ? -0.5f : 0.5f));
}

} // namespace Engine
