#include "platform/audio/PcmAudio.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::int16_t ToPcm16(float sample) {
    if (std::isnan(sample)) return 0;
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

} // namespace Engine
