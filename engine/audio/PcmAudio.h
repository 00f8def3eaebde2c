#pragma once
// Sound as 16-bit samples, the form every clip keeps whatever it was made from: half the memory of
// floats, and what every OpenAL implementation takes without conversion.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

struct PcmAudio {
    int sampleRate = 44100;
    // 1 (mono) or 2 (stereo); stereo samples are interleaved left, right.
    int channels = 1;
    std::vector<std::int16_t> samples{};

    std::size_t FrameCount() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double Seconds() const { return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0; }
};

// Maps [-1, 1] onto the 16-bit range; beyond it clips, and NaN reads as silence. Inline, as the
// synthesiser calls it for every sample it makes.
inline std::int16_t ToPcm16(float sample) {
    if (std::isnan(sample)) return 0;
    const float scaled = std::clamp(sample, -1.0f, 1.0f) * 32767.0f;
    // Rounds half away from zero, as std::lround does, at a fraction of its cost.
    return static_cast<std::int16_t>(scaled + (scaled < 0.0f ? -0.5f : 0.5f));
}

} // namespace Engine
