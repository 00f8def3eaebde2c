#pragma once
// Measures of sampled sound for tests: loudness and pitch without a Fourier transform.

#include <cmath>
#include <cstddef>
#include <span>

namespace Fendra::Testing {

// Root mean square on the scale of `fullScale` (32767 for 16-bit samples, 1 for float).
template <class Sample>
double Rms(std::span<const Sample> samples, double fullScale) {
    if (samples.empty()) return 0.0;
    double sum = 0.0;
    for (const Sample sample : samples) sum += static_cast<double>(sample) * sample;
    return std::sqrt(sum / samples.size()) / fullScale;
}

// Upward zero crossings per second: the frequency of a clean periodic wave.
template <class Sample>
double CrossingRate(std::span<const Sample> samples, int sampleRate) {
    if (samples.size() < 2) return 0.0;
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) crossings += samples[i - 1] < 0 && samples[i] >= 0;
    return crossings * static_cast<double>(sampleRate) / samples.size();
}

} // namespace Fendra::Testing
