/*
 * Renders a described sound into 16-bit samples. Synthesize clamps the sample rate, has Sanitised
 * bring each layer into range, sizes one float buffer to the latest layer end, then lets MixLayer
 * add the layers into it before the conversion to 16 bits. MixLayer divides and takes a logarithm
 * without checks of its own, so layers must pass through Sanitised first.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// std::clamp keeps a NaN; a NaN here becomes the low end instead.
float Bounded(float value, float low, float high) {
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

// xorshift32: cheap, and the same sequence on every platform.
class NoiseSource {
public:
    // A zero state would stay zero through each shift and XOR, so seed 0 is replaced.
    explicit NoiseSource(std::uint32_t seed) : _state(seed != 0 ? seed : 0x9e3779b9u) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t _state;
};

// `phase` is in cycles, in [0, 1). Every wave but the square starts at 0, so attacks do not click.
float WaveAt(Waveform wave, double phase) {
    switch (wave) {
    case Waveform::Sine:
        return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
    case Waveform::Square:
        return phase < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle: {
        // The quarter-cycle shift makes phase 0 give 0, phase 0.25 the peak 1 and phase 0.75 the
        // trough -1.
        const double shifted = std::fmod(phase + 0.25, 1.0);
        return static_cast<float>(1.0 - 4.0 * std::abs(shifted - 0.5));
    }
    case Waveform::Saw:
        return static_cast<float>(2.0 * std::fmod(phase + 0.5, 1.0) - 1.0);
    case Waveform::Noise:
        break;
    }
    return 0.0f;
}

// A zero attack or decay never reaches its division, because its time range is then empty.
float EnvelopeAt(const Envelope& envelope, float time, float duration) {
    float level = envelope.sustain;
    if (time < envelope.attack) {
        level = time / envelope.attack;
    } else if (time < envelope.attack + envelope.decay) {
        level = 1.0f + (envelope.sustain - 1.0f) * (time - envelope.attack) / envelope.decay;
    }
    // Release ends at the layer's duration and scales whatever level was reached: with duration
    // 0.5 and release 0.2, time 0.4 gives half.
    if (envelope.release > 0.0f) level *= std::min(1.0f, (duration - time) / envelope.release);
    return level;
}

SynthLayer Sanitised(SynthLayer layer, int sampleRate) {
    const float highestFrequency = std::min(HighestSynthFrequency, sampleRate / 2.0f);
    layer.frequency = Bounded(layer.frequency, 1.0f, highestFrequency);
    // From here on endFrequency always holds a value, which MixLayer dereferences; an absent one
    // means a steady pitch.
    layer.endFrequency = Bounded(layer.endFrequency.value_or(layer.frequency), 1.0f, highestFrequency);
    layer.delay = Bounded(layer.delay, 0.0f, LongestSynthSeconds);
    // Needs the bounded delay, so that delay and duration together stay within
    // LongestSynthSeconds.
    layer.duration = Bounded(layer.duration, 0.0f, LongestSynthSeconds - layer.delay);
    layer.volume = Bounded(layer.volume, 0.0f, 1.0f);
    Envelope& envelope = layer.envelope;
    envelope.attack = Bounded(envelope.attack, 0.0f, LongestSynthSeconds);
    envelope.decay = Bounded(envelope.decay, 0.0f, LongestSynthSeconds);
    envelope.sustain = Bounded(envelope.sustain, 0.0f, 1.0f);
    envelope.release = Bounded(envelope.release, 0.0f, LongestSynthSeconds);
    return layer;
}

void MixLayer(const SynthLayer& layer, int sampleRate, NoiseSource& noise, std::vector<float>& mix) {
    const auto first = static_cast<std::size_t>(std::lround(layer.delay * sampleRate));
    const auto count = static_cast<std::size_t>(std::lround(layer.duration * sampleRate));
    const double glide = std::log(static_cast<double>(*layer.endFrequency) / layer.frequency);
    double phase = 0.0;
    // Delay and duration are rounded separately and can overshoot the buffer: 1.5 samples each
    // give 2 + 2, while their sum gives 3.
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const float time = static_cast<float>(i) / sampleRate;
        const float wave = layer.wave == Waveform::Noise ? noise.Next() : WaveAt(layer.wave, phase);
        mix[first + i] += layer.volume * EnvelopeAt(layer.envelope, time, layer.duration) * wave;
        // The pitch moves by equal ratios: 880 to 440 passes about 622 halfway, not 660.
        const double frequency = layer.frequency * std::exp(glide * time / layer.duration);
        // Accumulating phase keeps the wave continuous while the frequency changes.
        phase = std::fmod(phase + frequency / sampleRate, 1.0);
    }
}

} // namespace

PcmAudio Synthesize(const SynthSound& sound) {
    PcmAudio pcm;
    pcm.sampleRate = std::clamp(sound.sampleRate, LowestSynthSampleRate, HighestSynthSampleRate);
    std::vector<SynthLayer> layers;
    float seconds = 0.0f;
    for (const SynthLayer& layer : sound.layers) {
        layers.push_back(Sanitised(layer, pcm.sampleRate));
        seconds = std::max(seconds, layers.back().delay + layers.back().duration);
    }
    std::vector<float> mix(static_cast<std::size_t>(std::lround(seconds * pcm.sampleRate)), 0.0f);
    // Noise layers share one generator, so their order affects the result.
    NoiseSource noise(sound.seed);
    for (const SynthLayer& layer : layers) MixLayer(layer, pcm.sampleRate, noise, mix);
    pcm.samples.reserve(mix.size());
    // Layers are summed without scaling, so a total beyond 1 is clipped here.
    for (float sample : mix) pcm.samples.push_back(ToPcm16(sample));
    return pcm;
}

} // namespace Engine
