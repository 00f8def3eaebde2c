#pragma once
// A small synthesiser, so that the game's sounds can be written as data instead of shipped as
// recordings: each layer is one waveform with a pitch glide, a volume envelope and an optional low-pass
// filter with its own glide, and the layers of a sound are mixed together (a chord, or a low thump
// under a noise click). A sound may be made a seamless loop of a set length.
//
// Oscillators run by recurrence: the pitch is worked out exactly every few samples and the wave
// stepped between, so a sound costs a few multiplications per sample and per layer, not a sine and an
// exponential.
//
// Values outside the ranges below are clamped; asset files are checked against the same ranges and
// refused with a message instead.

#include "engine/audio/PcmAudio.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

inline constexpr int LowestSynthSampleRate = 8000;
inline constexpr int HighestSynthSampleRate = 96000;
inline constexpr float HighestSynthFrequency = 20000.0f;
// Keeps a typo in a data file from asking for gigabytes of samples: the longest a layer lasts, and the
// latest it starts (and so the longest loop), which a piece of music needs to be much later.
inline constexpr float LongestSynthSeconds = 30.0f;
inline constexpr float LongestMusicSeconds = 300.0f;
// Every layer costs its samples, so these bound the work of one sound, and so start-up, whatever a data
// file asks: at most this many layers, and this many samples summed over them (three minutes of 44.1 Hz).
inline constexpr int MostSynthLayers = 32;
inline constexpr double MostSynthLayerSamples = 8'000'000;

// Loudness over a layer's life: it rises from silence to full over `attack` seconds, falls to the
// `sustain` level over `decay` seconds, holds there, and fades out over the last `release` seconds of
// the layer. A sustain of 0 makes a plain attack-decay shape. Where the phases overlap, the release
// fade scales whatever the attack and decay have reached.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.01f;
};

struct SynthLayer {
    Waveform wave = Waveform::Sine;
    // Hertz; noise ignores it.
    float frequency = 440.0f;
    // The frequency reached at the layer's end, by an even glide in pitch; none holds the frequency.
    std::optional<float> endFrequency{};
    float duration = 0.25f;
    // Seconds of silence before the layer starts, for layers that follow one another.
    float delay = 0.0f;
    // 0 to 1. Layers add up, and a mix louder than full scale clips.
    float volume = 0.5f;
    Envelope envelope{};
    // Hertz above which the layer is softened (two poles, 12 dB per octave); none leaves it bright.
    // Muffles a noise into a thump or a whoosh.
    std::optional<float> lowPass{};
    // The cutoff reached at the layer's end, by an even glide; none holds the cutoff.
    std::optional<float> endLowPass{};
};

struct SynthSound {
    int sampleRate = 44100;
    std::vector<SynthLayer> layers{};
    // Noise is the same for the same seed, so a sound sounds the same on every run.
    std::uint32_t seed = 1;
    // When set, the sound lasts exactly this many seconds and is made to loop: what its layers play
    // past the end is mixed back into its beginning, so the end runs on into the start without a seam.
    std::optional<float> loopSeconds{};
};

// Mono samples lasting until the last layer ends, or for loopSeconds.
PcmAudio Synthesize(const SynthSound& sound);

// The same synthesis in pieces, so that a long sound (a piece of music) can be made between frames a
// little at a time: each Step mixes one more layer in, then turns a stretch of the mix into samples.
// The result is the same, sample for sample, as Synthesize's. A pitched layer sounds the same wherever
// it starts, so one made before (a note played again) is mixed in again rather than made again, up to
// MostRememberedSamples of them.
class SynthJob {
public:
    static constexpr std::size_t MostRememberedSamples = 3'000'000;

    explicit SynthJob(const SynthSound& sound);

    // Does the next piece; false once there is nothing left to do.
    bool Step();
    bool Done() const { return _nextLayer == _layers.size() && _converted == _frames; }
    // Does what is left and hands the samples over; the job is spent afterwards.
    PcmAudio Finish();

private:
    int _sampleRate;
    bool _wrap;
    std::uint32_t _noiseState;
    std::vector<SynthLayer> _layers;
    std::size_t _nextLayer = 0;
    // Made at the first step, so that a job waiting to start holds no memory.
    std::vector<float> _mix;
    std::size_t _frames;
    std::vector<std::int16_t> _samples;
    std::size_t _converted = 0;

    // Every field of a pitched layer but its delay.
    using LayerKey = std::array<float, 11>;
    const std::vector<float>& Rendered(const SynthLayer& layer);
    std::map<LayerKey, std::vector<float>> _rendered;
    std::size_t _renderedSamples = 0;
    std::vector<float> _scratch;
};
// The sample rate and number of frames Synthesize makes, worked out without making them.
int SynthSampleRate(const SynthSound& sound);
std::size_t SynthFrameCount(const SynthSound& sound);
// The work of making the sound: its layers' samples, summed.
double SynthWork(const SynthSound& sound);

} // namespace Engine
