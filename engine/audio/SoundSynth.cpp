#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace Engine {
namespace {

// Samples between exact looks at a layer's pitch, cutoff and envelope corners: short enough that a
// glide moves on smoothly (under a millisecond at 44.1 Hz), long enough that the looks cost nothing.
constexpr std::size_t BlockFrames = 32;
constexpr double Tau = 2.0 * std::numbers::pi;

// std::clamp keeps a NaN; a NaN here becomes the low end instead.
float Bounded(float value, float low, float high) {
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

// Samples of the mix turned into 16-bit ones per step of a job: a few milliseconds' work at most.
constexpr std::size_t ConvertedPerStep = 1 << 16;

std::uint32_t NoiseStart(std::uint32_t seed) { return seed != 0 ? seed : 0x9e3779b9u; }

// xorshift32: cheap, and the same sequence on every platform. It works on a state kept elsewhere, so
// that a job made in pieces goes on with the sequence where its last layer left it.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t& state) : _state(state) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t& _state;
};

// A value that glides evenly in pitch (exponentially) from `from` to `to` over `duration` seconds.
class Glide {
public:
    Glide(double from, double to, double duration)
        : _from(from), _rate(duration > 0.0 ? std::log(to / from) / duration : 0.0) {}
    double At(double time) const { return _from * std::exp(_rate * time); }
    // The glide summed from 0 to `time`: for a frequency, the cycles completed by then.
    double IntegralTo(double time) const {
        return _rate == 0.0 ? _from * time : _from * std::expm1(_rate * time) / _rate;
    }

private:
    double _from;
    double _rate;
};

float EnvelopeAt(const Envelope& envelope, float time, float duration) {
    float level = envelope.sustain;
    if (time < envelope.attack) {
        level = time / envelope.attack;
    } else if (time < envelope.attack + envelope.decay) {
        level = 1.0f + (envelope.sustain - 1.0f) * (time - envelope.attack) / envelope.decay;
    }
    if (envelope.release > 0.0f) level *= std::min(1.0f, (duration - time) / envelope.release);
    return level;
}

SynthLayer Sanitised(SynthLayer layer, int sampleRate) {
    const float highestFrequency = std::min(HighestSynthFrequency, sampleRate / 2.0f);
    layer.frequency = Bounded(layer.frequency, 1.0f, highestFrequency);
    layer.endFrequency = Bounded(layer.endFrequency.value_or(layer.frequency), 1.0f, highestFrequency);
    if (layer.lowPass) {
        layer.lowPass = Bounded(*layer.lowPass, 1.0f, highestFrequency);
        layer.endLowPass = Bounded(layer.endLowPass.value_or(*layer.lowPass), 1.0f, highestFrequency);
    } else {
        layer.endLowPass.reset();
    }
    layer.delay = Bounded(layer.delay, 0.0f, LongestMusicSeconds);
    layer.duration =
        Bounded(layer.duration, 0.0f, std::min(LongestSynthSeconds, LongestMusicSeconds - layer.delay));
    layer.volume = Bounded(layer.volume, 0.0f, 1.0f);
    Envelope& envelope = layer.envelope;
    envelope.attack = Bounded(envelope.attack, 0.0f, LongestSynthSeconds);
    envelope.decay = Bounded(envelope.decay, 0.0f, LongestSynthSeconds);
    envelope.sustain = Bounded(envelope.sustain, 0.0f, 1.0f);
    envelope.release = Bounded(envelope.release, 0.0f, LongestSynthSeconds);
    return layer;
}

using Block = std::array<float, BlockFrames>;
using Turn = std::complex<double>;

// A layer's wave, block by block. The pitch is worked out exactly at each block's ends and stepped
// evenly between, so the phase is exact at every block's end however far the pitch glides; a steady
// pitch is worked out once.
class Oscillator {
public:
    Oscillator(const SynthLayer& layer, int sampleRate)
        : _wave(layer.wave), _pitch(layer.frequency, *layer.endFrequency, layer.duration),
          _steady(layer.frequency == *layer.endFrequency), _sampleRate(sampleRate) {
        if (_steady) SetStep(static_cast<double>(layer.frequency) / sampleRate);
    }

    void Fill(std::size_t first, std::size_t count, Block& out) {
        if (!_steady) {
            const double start = _pitch.IntegralTo(static_cast<double>(first) / _sampleRate);
            const double end = _pitch.IntegralTo(static_cast<double>(first + count) / _sampleRate);
            SetStep((end - start) / static_cast<double>(count));
        }
        if (_wave == Waveform::Sine) {
            FillSine(count, out);
        } else {
            FillShape(count, out);
        }
    }

private:
    static constexpr std::size_t Lanes = 4;

    void SetStep(double step) {
        _step = step;
        if (_wave != Waveform::Sine) return;
        _turns[0] = std::polar(1.0, Tau * step);
        for (std::size_t lane = 1; lane < Lanes; ++lane) _turns[lane] = _turns[lane - 1] * _turns[0];
    }

    // The wave as a point going round the unit circle: a complex multiplication a sample, not a sine.
    // Four points a sample apart each step four samples, so that no sample waits on the one before and
    // the four go side by side in vector registers. Floats hold a block's worth of steps well below 16
    // bits; the point carried from block to block has its length reset to 1, so rounding never swells
    // or fades the wave.
    void FillSine(std::size_t count, Block& out) {
        std::array<float, Lanes> re{};
        std::array<float, Lanes> im{};
        for (std::size_t lane = 0; lane < Lanes; ++lane) {
            const Turn point = lane == 0 ? _point : _point * _turns[lane - 1];
            re[lane] = static_cast<float>(point.real());
            im[lane] = static_cast<float>(point.imag());
        }
        const auto strideRe = static_cast<float>(_turns[Lanes - 1].real());
        const auto strideIm = static_cast<float>(_turns[Lanes - 1].imag());
        std::size_t i = 0;
        for (; i + Lanes <= count; i += Lanes) {
            for (std::size_t lane = 0; lane < Lanes; ++lane) {
                out[i + lane] = im[lane];
                const float turned = re[lane] * strideRe - im[lane] * strideIm;
                im[lane] = im[lane] * strideRe + re[lane] * strideIm;
                re[lane] = turned;
            }
        }
        for (std::size_t lane = 0; i + lane < count; ++lane) out[i + lane] = im[lane];
        // Blocks but the last are whole strides, so the first point has reached the next block's start.
        const Turn next(re[0], im[0]);
        _point = next / std::abs(next);
    }

    // Every wave but the square starts at 0, so attacks do not click. A step is at most half a cycle
    // (the frequency is at most half the sample rate), so one subtraction keeps the phase in [0, 1).
    void FillShape(std::size_t count, Block& out) {
        for (std::size_t i = 0; i < count; ++i) {
            switch (_wave) {
            case Waveform::Square:
                out[i] = _phase < 0.5 ? 1.0f : -1.0f;
                break;
            case Waveform::Triangle: {
                const double shifted = _phase < 0.75 ? _phase + 0.25 : _phase - 0.75;
                out[i] = static_cast<float>(1.0 - 4.0 * std::abs(shifted - 0.5));
                break;
            }
            case Waveform::Saw:
                out[i] = static_cast<float>(_phase < 0.5 ? 2.0 * _phase : 2.0 * _phase - 2.0);
                break;
            case Waveform::Sine:
            case Waveform::Noise:
                break;
            }
            _phase += _step;
            if (_phase >= 1.0) _phase -= 1.0;
        }
    }

    Waveform _wave;
    Glide _pitch;
    bool _steady;
    int _sampleRate;
    double _step = 0.0;
    double _phase = 0.0;
    Turn _point{1.0, 0.0};
    std::array<Turn, Lanes> _turns{};
};

// Two one-pole low-pass stages in a row, their cutoff glided block by block.
class LowPass {
public:
    LowPass(const SynthLayer& layer, int sampleRate)
        : _cutoff(layer.lowPass.value_or(1.0f), layer.endLowPass.value_or(1.0f), layer.duration),
          _sampleRate(sampleRate) {}

    void Apply(double blockMiddle, std::size_t count, Block& samples) {
        const auto share = static_cast<float>(-std::expm1(-Tau * _cutoff.At(blockMiddle) / _sampleRate));
        for (std::size_t i = 0; i < count; ++i) {
            _first += share * (samples[i] - _first);
            _second += share * (_first - _second);
            samples[i] = _second;
        }
    }

private:
    Glide _cutoff;
    int _sampleRate;
    float _first = 0.0f;
    float _second = 0.0f;
};

// The envelope is straight between its corners, so a block with no corner inside is drawn as a line
// between its ends (the release's slight curve across 32 samples is far below what 16 bits hold).
void ApplyEnvelope(const SynthLayer& layer, int sampleRate, std::size_t first, std::size_t count,
                   Block& samples) {
    const Envelope& envelope = layer.envelope;
    const float start = static_cast<float>(first) / sampleRate;
    const float end = static_cast<float>(first + count) / sampleRate;
    const auto inside = [&](float corner) { return corner > start && corner < end; };
    const bool corner = inside(envelope.attack) || inside(envelope.attack + envelope.decay) ||
                        inside(layer.duration - envelope.release);
    if (corner) {
        for (std::size_t i = 0; i < count; ++i) {
            const float time = static_cast<float>(first + i) / sampleRate;
            samples[i] *= layer.volume * EnvelopeAt(envelope, time, layer.duration);
        }
        return;
    }
    const float from = layer.volume * EnvelopeAt(envelope, start, layer.duration);
    const float to = layer.volume * EnvelopeAt(envelope, end, layer.duration);
    const float slope = (to - from) / static_cast<float>(count);
    for (std::size_t i = 0; i < count; ++i) samples[i] *= from + slope * static_cast<float>(i);
}

// The layer's own samples, `count` of them from its start, into `out`.
void RenderLayer(const SynthLayer& layer, int sampleRate, std::size_t count, NoiseSource& noise,
                 std::vector<float>& out) {
    out.resize(count);
    Oscillator oscillator(layer, sampleRate);
    LowPass lowPass(layer, sampleRate);
    Block block{};
    for (std::size_t done = 0; done < count; done += BlockFrames) {
        const std::size_t length = std::min(BlockFrames, count - done);
        if (layer.wave == Waveform::Noise) {
            for (std::size_t i = 0; i < length; ++i) block[i] = noise.Next();
        } else {
            oscillator.Fill(done, length, block);
        }
        if (layer.lowPass) lowPass.Apply((done + length / 2.0) / sampleRate, length, block);
        ApplyEnvelope(layer, sampleRate, done, length, block);
        std::copy_n(block.begin(), length, out.begin() + static_cast<std::ptrdiff_t>(done));
    }
}

// Adds a layer's samples into `mix` from `first` on; with `wrap`, those past the end go on from the
// start, and without, they are left out.
void AddLayer(const std::vector<float>& samples, std::size_t first, bool wrap, std::vector<float>& mix) {
    if (mix.empty()) return;
    std::size_t count = samples.size();
    if (!wrap) count = first < mix.size() ? std::min(count, mix.size() - first) : 0;
    std::size_t at = first % mix.size();
    for (std::size_t i = 0; i < count;) {
        const std::size_t run = std::min(count - i, mix.size() - at);
        for (std::size_t j = 0; j < run; ++j) mix[at + j] += samples[i + j];
        i += run;
        at += run;
        if (at == mix.size()) at = 0;
    }
}

std::size_t LayerSamples(const SynthLayer& layer, int sampleRate) {
    return static_cast<std::size_t>(std::lround(layer.duration * sampleRate));
}

std::vector<SynthLayer> SanitisedLayers(const SynthSound& sound, int sampleRate) {
    std::vector<SynthLayer> layers;
    layers.reserve(sound.layers.size());
    for (const SynthLayer& layer : sound.layers) layers.push_back(Sanitised(layer, sampleRate));
    return layers;
}

std::size_t FrameCount(const SynthSound& sound, const std::vector<SynthLayer>& layers, int sampleRate) {
    float seconds = 0.0f;
    if (sound.loopSeconds) {
        seconds = Bounded(*sound.loopSeconds, 0.0f, LongestMusicSeconds);
    } else {
        for (const SynthLayer& layer : layers) seconds = std::max(seconds, layer.delay + layer.duration);
    }
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

} // namespace

int SynthSampleRate(const SynthSound& sound) {
    return std::clamp(sound.sampleRate, LowestSynthSampleRate, HighestSynthSampleRate);
}

double SynthWork(const SynthSound& sound) {
    const int sampleRate = SynthSampleRate(sound);
    double samples = 0.0;
    for (const SynthLayer& layer : SanitisedLayers(sound, sampleRate)) {
        samples += static_cast<double>(layer.duration) * sampleRate;
    }
    return samples;
}

std::size_t SynthFrameCount(const SynthSound& sound) {
    const int sampleRate = SynthSampleRate(sound);
    return FrameCount(sound, SanitisedLayers(sound, sampleRate), sampleRate);
}

PcmAudio Synthesize(const SynthSound& sound) { return SynthJob(sound).Finish(); }

SynthJob::SynthJob(const SynthSound& sound)
    : _sampleRate(SynthSampleRate(sound)), _wrap(sound.loopSeconds.has_value()),
      _noiseState(NoiseStart(sound.seed)), _layers(SanitisedLayers(sound, _sampleRate)),
      _frames(FrameCount(sound, _layers, _sampleRate)) {}

bool SynthJob::Step() {
    if (Done()) return false;
    if (_mix.size() != _frames) _mix.assign(_frames, 0.0f);
    if (_nextLayer < _layers.size()) {
        const SynthLayer& layer = _layers[_nextLayer++];
        const auto first = static_cast<std::size_t>(std::lround(layer.delay * _sampleRate));
        AddLayer(Rendered(layer), first, _wrap, _mix);
        return true;
    }
    _samples.resize(_mix.size());
    const std::size_t end = std::min(_mix.size(), _converted + ConvertedPerStep);
    std::transform(_mix.begin() + static_cast<std::ptrdiff_t>(_converted),
                   _mix.begin() + static_cast<std::ptrdiff_t>(end),
                   _samples.begin() + static_cast<std::ptrdiff_t>(_converted), ToPcm16);
    _converted = end;
    return true;
}

const std::vector<float>& SynthJob::Rendered(const SynthLayer& layer) {
    const std::size_t count = LayerSamples(layer, _sampleRate);
    NoiseSource noise(_noiseState);
    if (layer.wave == Waveform::Noise) {
        RenderLayer(layer, _sampleRate, count, noise, _scratch);
        return _scratch;
    }
    const LayerKey key{static_cast<float>(layer.wave),
                       layer.frequency,
                       *layer.endFrequency,
                       layer.duration,
                       layer.volume,
                       layer.envelope.attack,
                       layer.envelope.decay,
                       layer.envelope.sustain,
                       layer.envelope.release,
                       layer.lowPass.value_or(-1.0f),
                       layer.endLowPass.value_or(-1.0f)};
    if (const auto found = _rendered.find(key); found != _rendered.end()) return found->second;
    RenderLayer(layer, _sampleRate, count, noise, _scratch);
    if (_renderedSamples + count > MostRememberedSamples) return _scratch;
    _renderedSamples += count;
    return _rendered.emplace(key, _scratch).first->second;
}

PcmAudio SynthJob::Finish() {
    while (Step()) {
    }
    _mix = {};
    _rendered = {};
    _scratch = {};
    return PcmAudio{.sampleRate = _sampleRate, .channels = 1, .samples = std::move(_samples)};
}

} // namespace Engine
