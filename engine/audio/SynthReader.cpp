/*
 * Turns a clip's synth description into a SynthSound, refusing bad values at the field where they
 * stand. ReadSynthSound settles the sample rate first, because frequency limits depend on it, then
 * reads the outer fields as one layer. That layer is either the whole sound or the starting value
 * for each entry of the list. Both cases go through ReadSynthLayer, so inherited and written
 * values meet the same checks.
 */
#include "engine/audio/SynthReader.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {
namespace {

constexpr std::array<std::pair<std::string_view, Waveform>, 5> WaveNames{{
    {"sine", Waveform::Sine},
    {"square", Waveform::Square},
    {"triangle", Waveform::Triangle},
    {"saw", Waveform::Saw},
    {"noise", Waveform::Noise},
}};

std::string_view NameOf(Waveform wave) {
    for (const auto& [name, value] : WaveNames) {
        if (value == wave) return name;
    }
    return {};
}

Waveform ReadWave(const AssetReader& reader, Waveform fallback) {
    // The fallback is passed as its name, so an absent field goes through the same lookup as a
    // written one.
    const std::string name = reader.String("wave", std::string(NameOf(fallback)));
    for (const auto& [known, wave] : WaveNames) {
        if (known == name) return wave;
    }
    reader.Fail("wave", "unknown waveform \"" + name + "\" (sine, square, triangle, saw or noise)");
}

// Shortest form: 0.5 rather than 0.500000, 20000 rather than 20000.000000.
std::string Number(float value) {
    std::string text = std::to_string(value);
    // The trim stops at the decimal point at the latest, so zeros of the whole part survive:
    // 30.000000 becomes "30." here and "30" on the next line.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

float ReadBetween(const AssetReader& reader, std::string_view field, float fallback, float low, float high) {
    const float value = reader.Float(field, fallback);
    if (value < low || value > high) {
        reader.Fail(field, "must be from " + Number(low) + " to " + Number(high));
    }
    return value;
}

float ReadPositive(const AssetReader& reader, std::string_view field, float fallback, float high) {
    const float value = reader.Float(field, fallback);
    if (value <= 0.0f || value > high) reader.Fail(field, "must be above 0 and at most " + Number(high));
    return value;
}

Envelope ReadEnvelope(const AssetReader& reader, Envelope envelope) {
    envelope.attack = ReadBetween(reader, "attack", envelope.attack, 0.0f, LongestSynthSeconds);
    envelope.decay = ReadBetween(reader, "decay", envelope.decay, 0.0f, LongestSynthSeconds);
    envelope.sustain = ReadBetween(reader, "sustain", envelope.sustain, 0.0f, 1.0f);
    envelope.release = ReadBetween(reader, "release", envelope.release, 0.0f, LongestSynthSeconds);
    return envelope;
}

} // namespace

SynthLayer ReadSynthLayer(const AssetReader& reader, SynthLayer layer, int sampleRate) {
    // A sampled wave cannot carry a pitch above half its rate, so at 8000 samples a second the
    // limit is 4000 Hz, not 20000.
    const float highestFrequency = std::min(HighestSynthFrequency, sampleRate / 2.0f);
    layer.wave = ReadWave(reader, layer.wave);
    layer.frequency = ReadPositive(reader, "frequency", layer.frequency, highestFrequency);
    if (reader.Has("endFrequency")) {
        layer.endFrequency = ReadPositive(reader, "endFrequency", layer.frequency, highestFrequency);
    }
    layer.duration = ReadPositive(reader, "duration", layer.duration, LongestSynthSeconds);
    layer.delay = ReadBetween(reader, "delay", layer.delay, 0.0f, LongestSynthSeconds);
    // Each value can be in range while the sum is not: a delay of 20 and a duration of 15 both
    // pass alone, but end at 35 seconds. Either one may be inherited, so the check uses the merged
    // layer.
    if (layer.delay + layer.duration > LongestSynthSeconds) {
        reader.Fail("duration", "with the delay, ends after " + Number(LongestSynthSeconds) +
                                    " seconds, the longest a sound may last");
    }
    layer.volume = ReadBetween(reader, "volume", layer.volume, 0.0f, 1.0f);
    if (reader.Has("lowPass")) {
        layer.lowPass = ReadPositive(reader, "lowPass", 1.0f, highestFrequency);
        // Must come before endLowPass is read, or it would wipe out the layer's own glide along
        // with the inherited one.
        layer.endLowPass.reset();
    }
    if (reader.Has("endLowPass")) {
        // The starting cutoff may be the layer's own or an inherited one; without either, the
        // dereference below would have no value to read.
        if (!layer.lowPass) reader.Fail("endLowPass", "needs a \"lowPass\" to glide from");
        layer.endLowPass = ReadPositive(reader, "endLowPass", *layer.lowPass, highestFrequency);
    }
    // Merged field by field: a layer that writes only a release keeps the attack, decay and
    // sustain it was given.
    layer.envelope = ReadEnvelope(reader.Object("envelope"), layer.envelope);
    return layer;
}

SynthSound ReadSynthSound(const AssetReader& synth) {
    SynthSound sound;
    sound.sampleRate = synth.Int("sampleRate", sound.sampleRate);
    if (sound.sampleRate < LowestSynthSampleRate || sound.sampleRate > HighestSynthSampleRate) {
        synth.Fail("sampleRate", "must be from " + std::to_string(LowestSynthSampleRate) + " to " +
                                     std::to_string(HighestSynthSampleRate));
    }
    const int seed = synth.Int("seed", static_cast<int>(sound.seed));
    // Checked while still signed, since the cast would quietly turn -1 into 4294967295.
    if (seed < 0) synth.Fail("seed", "must be 0 or more");
    sound.seed = static_cast<std::uint32_t>(seed);
    if (synth.Has("loopSeconds")) {
        sound.loopSeconds = ReadPositive(synth, "loopSeconds", 1.0f, LongestSynthSeconds);
    }

    // The outer fields are validated even when every listed layer overrides them, so a bad value
    // here is refused either way.
    const SynthLayer shared = ReadSynthLayer(synth, SynthLayer{}, sound.sampleRate);
    if (!synth.Has("layers")) {
        // No sum is needed for a single layer: 30 seconds at 96000 samples a second is 2,880,000,
        // well under the limit.
        sound.layers.push_back(shared);
        return sound;
    }
    const std::vector<AssetReader> layers = synth.Objects("layers");
    if (layers.empty()) {
        synth.Fail("layers", "is empty; give at least one layer, or none to use the fields beside it");
    }
    if (layers.size() > static_cast<std::size_t>(MostSynthLayers)) {
        synth.Fail("layers", "has " + std::to_string(layers.size()) + " layers, more than the " +
                                 std::to_string(MostSynthLayers) + " a sound may have");
    }
    double samples = 0.0;
    for (const AssetReader& layer : layers) {
        sound.layers.push_back(ReadSynthLayer(layer, shared, sound.sampleRate));
        // Delays are not counted, only sounding time. At 44100 samples a second, 32 layers of 5
        // seconds make 7,056,000 samples and pass; at 6 seconds they make 8,467,200 and are
        // refused.
        samples += static_cast<double>(sound.layers.back().duration) * sound.sampleRate;
    }
    if (samples > MostSynthLayerSamples) {
        synth.Fail("layers", "add up to " + std::to_string(static_cast<long long>(samples)) +
                                 " samples, more than the " +
                                 std::to_string(static_cast<long long>(MostSynthLayerSamples)) +
                                 " a sound may have; shorten or drop layers");
    }
    return sound;
}

} // namespace Engine
