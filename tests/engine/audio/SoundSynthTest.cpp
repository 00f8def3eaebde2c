/*
 * Synthesizes short sounds from layers and measures the samples, instead of comparing them with
 * stored audio. Loudness is taken as RMS and pitch as the rate of upward zero crossings, mostly
 * over a window that keeps clear of the places where a sound starts, ends or changes. Expected
 * values follow from the layer's own numbers, so a changed frequency, volume or time needs its
 * expectation worked out again. Later tests cover looping, clipping, seeded noise, synthesis in
 * steps and values out of range.
 */
#include "engine/audio/SoundSynth.h"

#include "tests/engine/audio/SignalMeasures.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace Engine {
namespace {

using Fendra::Testing::CrossingRate;
using Fendra::Testing::Rms;

constexpr int Rate = 44100;

// Fields the caller leaves out of the layer keep their defaults, the envelope included.
SynthSound OneLayer(const SynthLayer& layer) {
    SynthSound sound;
    sound.sampleRate = Rate;
    sound.layers.push_back(layer);
    return sound;
}

// The samples between two times, in seconds.
std::span<const std::int16_t> Window(const PcmAudio& pcm, double from, double to) {
    // Times are cut down to whole samples, and only the end is clamped to the sound's length. The
    // start must therefore lie within the sound and not after the end, or the unsigned length
    // wraps. The span points into pcm, which has to outlive it.
    const auto first = static_cast<std::size_t>(from * pcm.sampleRate);
    const auto last = std::min(static_cast<std::size_t>(to * pcm.sampleRate), pcm.samples.size());
    return std::span<const std::int16_t>(pcm.samples).subspan(first, last - first);
}

double RmsBetween(const PcmAudio& pcm, double from, double to) { return Rms(Window(pcm, from, to), 32767.0); }

// The most a 300 Hz sine of full scale moves in one sample, as a share of full scale, with a margin.
double Tau300PerSample() { return 1.5 * 2.0 * 3.14159265 * 300.0 / Rate; }

TEST(AudioSynthTest, EveryPitchedWaveformSoundsAtItsFrequency) {
    for (const Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
        SCOPED_TRACE(static_cast<int>(wave));
        const PcmAudio pcm = Synthesize(OneLayer({.wave = wave, .frequency = 440.0f, .duration = 1.0f}));
        EXPECT_EQ(pcm.channels, 1);
        EXPECT_EQ(pcm.sampleRate, Rate);
        EXPECT_EQ(pcm.samples.size(), static_cast<std::size_t>(Rate));
        // Over one second the count of crossings is the frequency. A wave that starts at zero has
        // no earlier sample to rise from, so its first rise may go uncounted and give 439.
        EXPECT_NEAR(CrossingRate(std::span<const std::int16_t>(pcm.samples), Rate), 440.0, 2.0);
    }
}

TEST(AudioSynthTest, WaveformsHaveTheirShapes) {
    // RMS over whole cycles, relative to the peak: sine 1/sqrt(2), square 1, triangle and saw 1/sqrt(3).
    const struct {
        Waveform wave;
        double rmsOverPeak;
    } cases[] = {{Waveform::Sine, 0.7071},
                 {Waveform::Square, 1.0},
                 {Waveform::Triangle, 0.5774},
                 {Waveform::Saw, 0.5774}};
    for (const auto& [wave, rmsOverPeak] : cases) {
        SCOPED_TRACE(static_cast<int>(wave));
        const PcmAudio pcm =
            Synthesize(OneLayer({.wave = wave, .frequency = 100.0f, .duration = 1.0f, .volume = 0.8f}));
        // The window holds 0.8 s * 100 Hz = 80 whole cycles, so no part of a cycle skews the
        // average. A sine at volume 0.8 should give 0.8 * 0.7071, about 0.566.
        EXPECT_NEAR(RmsBetween(pcm, 0.1, 0.9), 0.8 * rmsOverPeak, 0.01);
    }
}

TEST(AudioSynthTest, SweepGlidesFromTheFrequencyToTheEndFrequency) {
    // One crossing more or less in a window of 0.1 s changes the measured rate by 10 Hz, which is
    // why the tolerance is as wide as 15.
    const PcmAudio pcm =
        Synthesize(OneLayer({.frequency = 200.0f, .endFrequency = 800.0f, .duration = 1.0f}));
    // An even glide in pitch: 200 * 4^t, about 214 Hz over the first tenth and 746 Hz over the last.
    EXPECT_NEAR(CrossingRate(Window(pcm, 0.0, 0.1), Rate), 214.0, 15.0);
    // Half way, an even glide in pitch is at 200 * 4^0.5 = 400 Hz. A glide even in hertz would be
    // at 500 and fail here.
    EXPECT_NEAR(CrossingRate(Window(pcm, 0.45, 0.55), Rate), 400.0, 15.0);
    EXPECT_NEAR(CrossingRate(Window(pcm, 0.9, 1.0), Rate), 746.0, 15.0);
}

TEST(AudioSynthTest, EnvelopeShapesTheLoudnessOverTheLayersLife) {
    // The release lies inside the duration, not after it: attack until 0.1 s, decay until 0.2,
    // sustain until 0.8 and release until 1.0.
    const Envelope adsr{.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    const PcmAudio pcm =
        Synthesize(OneLayer({.frequency = 200.0f, .duration = 1.0f, .volume = 1.0f, .envelope = adsr}));
    const double sine = 0.7071;
    EXPECT_LT(RmsBetween(pcm, 0.0, 0.005), 0.05 * sine) << "starts from silence";
    // The window straddles the peak. The level climbs from 0.9 to 1 before it and falls back to
    // 0.95 after it, so the average stays a little under 1.
    EXPECT_NEAR(RmsBetween(pcm, 0.09, 0.11), 0.95 * sine, 0.05) << "peaks at the end of the attack";
    EXPECT_NEAR(RmsBetween(pcm, 0.3, 0.7), 0.5 * sine, 0.02) << "holds the sustain level";
    EXPECT_NEAR(RmsBetween(pcm, 0.85, 0.95), 0.25 * sine, 0.04) << "half way through the release";
    // In the last 0.01 s of a 0.2 s release from 0.5 the level falls from 0.025 to 0, under the
    // limit of 0.03.
    EXPECT_LT(RmsBetween(pcm, 0.99, 1.0), 0.03 * sine) << "fades out to silence";

    // The decay ends at 0.01 + 0.2 = 0.21 s, so from 0.22 s on the samples must be exactly zero
    // although the layer lasts until 0.5 s.
    const Envelope attackDecay{.attack = 0.01f, .decay = 0.2f, .sustain = 0.0f, .release = 0.0f};
    const PcmAudio pluck = Synthesize(
        OneLayer({.frequency = 200.0f, .duration = 0.5f, .volume = 1.0f, .envelope = attackDecay}));
    EXPECT_GT(RmsBetween(pluck, 0.01, 0.05), 0.5 * sine);
    EXPECT_EQ(RmsBetween(pluck, 0.22, 0.5), 0.0) << "silent once decayed to a sustain of 0";
}

TEST(AudioSynthTest, LayersMixAndADelayedLayerStartsLater) {
    // The sample rate stays at its default, which the expected size below takes to be 44100.
    SynthSound sound;
    sound.layers.push_back({.frequency = 300.0f, .duration = 0.2f, .volume = 0.4f});
    sound.layers.push_back({.frequency = 500.0f, .duration = 0.3f, .delay = 0.5f, .volume = 0.4f});
    const PcmAudio pcm = Synthesize(sound);

    EXPECT_EQ(pcm.samples.size(), static_cast<std::size_t>(0.8 * 44100)) << "lasts until the last layer ends";
    EXPECT_NEAR(CrossingRate(Window(pcm, 0.02, 0.18), Rate), 300.0, 10.0);
    // The first layer ends at 0.2 s and the second starts at 0.5 s. Nothing may leak into the gap,
    // hence the exact zero.
    EXPECT_EQ(RmsBetween(pcm, 0.21, 0.49), 0.0);
    EXPECT_NEAR(CrossingRate(Window(pcm, 0.52, 0.78), Rate), 500.0, 10.0);

    // Two layers at once add up: equal, unrelated tones sum to sqrt(2) times the loudness of one.
    SynthSound chord;
    chord.layers.push_back({.frequency = 300.0f, .duration = 1.0f, .volume = 0.3f});
    // In 0.8 s the tones run through 240 and 376 whole cycles, so their product averages out and
    // only their powers add: about 0.212 alone, 0.3 together. The peak of 0.6 stays below full
    // scale, where clipping would spoil the sum.
    const double single = RmsBetween(Synthesize(chord), 0.1, 0.9);
    chord.layers.push_back({.frequency = 470.0f, .duration = 1.0f, .volume = 0.3f});
    EXPECT_NEAR(RmsBetween(Synthesize(chord), 0.1, 0.9), single * std::sqrt(2.0), 0.01);
}

TEST(AudioSynthTest, TheLowPassSoftensWhatLiesAboveItsCutoffAndGlidesToItsEnd) {
    const auto loudness = [](float frequency, std::optional<float> lowPass, std::optional<float> endLowPass) {
        return RmsBetween(Synthesize(OneLayer({.frequency = frequency,
                                               .duration = 1.0f,
                                               .volume = 0.5f,
                                               .lowPass = lowPass,
                                               .endLowPass = endLowPass})),
                          0.1, 0.9);
    };
    // RMS does not depend on frequency, so this one value, about 0.5 * 0.7071 = 0.354, serves as
    // the reference for the 100 Hz tone as well.
    const double open = loudness(4000.0f, std::nullopt, std::nullopt);
    EXPECT_NEAR(loudness(100.0f, 2000.0f, std::nullopt), open, 0.01) << "far below the cutoff: untouched";
    // 500 to 4000 Hz is three octaves, so 36 dB or a factor of about 63. Asking for 30 leaves room
    // for a filter that is not ideal.
    EXPECT_LT(loudness(4000.0f, 500.0f, std::nullopt), open / 30.0) << "three octaves above: 12 dB each";

    // A cutoff gliding down from far above a tone to far below it fades the tone out.
    const PcmAudio closing = Synthesize(OneLayer(
        {.frequency = 1000.0f, .duration = 1.0f, .volume = 0.5f, .lowPass = 16000.0f, .endLowPass = 60.0f}));
    // Nearly the open level of 0.354 at first. By the end the cutoff is close to 60 Hz, about four
    // octaves below the tone.
    EXPECT_GT(RmsBetween(closing, 0.0, 0.1), 0.3);
    EXPECT_LT(RmsBetween(closing, 0.9, 1.0), 0.03);
}

TEST(AudioSynthTest, ALoopLastsItsLengthAndWhatRunsPastTheEndSoundsAtTheStart) {
    SynthSound loop;
    loop.loopSeconds = 1.0f;
    // Without attack and release the layer does not fade at its ends, so the checks on silence and
    // on the seam meet the bare wave.
    const Envelope flat{.attack = 0.0f, .release = 0.0f};
    loop.layers.push_back(
        {.frequency = 300.0f, .duration = 0.6f, .delay = 0.8f, .volume = 0.5f, .envelope = flat});
    const PcmAudio pcm = Synthesize(loop);

    // The layer runs from 0.8 to 1.4 s. The loop still lasts 1 s, and the 0.4 s beyond it is mixed
    // in at the start, leaving 0.4 to 0.8 s silent.
    EXPECT_EQ(pcm.samples.size(), static_cast<std::size_t>(Rate));
    EXPECT_NEAR(CrossingRate(Window(pcm, 0.0, 0.4), Rate), 300.0, 5.0) << "the layer's last 0.4 s";
    EXPECT_EQ(RmsBetween(pcm, 0.41, 0.79), 0.0);
    // The wave runs on across the seam: no jump between the last sample and the first.
    EXPECT_LT(std::abs(pcm.samples.back() - pcm.samples.front()), 32767 * 0.5 * Tau300PerSample());
}

TEST(AudioSynthTest, AMixBeyondFullScaleClipsRatherThanWrapsAround) {
    SynthSound loud;
    for (int i = 0; i < 3; ++i) {
        loud.layers.push_back({.wave = Waveform::Square, .frequency = 100.0f, .volume = 1.0f});
    }
    const PcmAudio pcm = Synthesize(loud);
    // Three full squares add up to 3 or -3 times full scale. The clip is symmetric, so the low
    // half sits at -32767 and not at -32768.
    for (const std::int16_t sample : Window(pcm, 0.01, 0.2)) ASSERT_EQ(std::abs(sample), 32767) << sample;
}

TEST(AudioSynthTest, NoiseIsTheSameForTheSameSeedAndDiffersForAnother) {
    SynthSound noise = OneLayer({.wave = Waveform::Noise, .duration = 0.5f, .volume = 0.5f});
    const PcmAudio first = Synthesize(noise);
    // Each call starts its noise afresh from the seed, with nothing carried over from the call
    // before.
    EXPECT_EQ(Synthesize(noise).samples, first.samples);
    // Uniform noise at 0.5 has an RMS of 0.5 / sqrt(3).
    EXPECT_NEAR(RmsBetween(first, 0.05, 0.45), 0.2887, 0.01);
    // The seed set here has to differ from the default one used above.
    noise.seed = 2;
    EXPECT_NE(Synthesize(noise).samples, first.samples);
}

TEST(AudioSynthTest, AJobMadeInPiecesGivesTheSamplesSynthesizeDoes) {
    SynthSound sound;
    sound.sampleRate = 8000;
    sound.loopSeconds = 2.0f;
    sound.layers = {{.wave = Waveform::Noise, .duration = 0.5f, .delay = 1.8f, .lowPass = 900.0f},
                    {.wave = Waveform::Saw, .frequency = 200.0f, .duration = 1.0f, .delay = 0.4f},
                    {.wave = Waveform::Noise, .duration = 0.3f, .volume = 0.2f},
                    {.wave = Waveform::Saw, .frequency = 200.0f, .duration = 1.0f, .delay = 1.7f}};
    // Step does one piece of the work and returns false once nothing is left. Four layers and the
    // conversion take five calls, of which the last is not counted, so steps comes to 4.
    SynthJob job(sound);
    int steps = 0;
    while (job.Step()) ++steps;
    EXPECT_TRUE(job.Done());
    EXPECT_GT(steps, 3) << "a layer a step, then the conversion";
    EXPECT_FALSE(job.Step());
    const PcmAudio made = job.Finish();
    EXPECT_EQ(made.samples, Synthesize(sound).samples) << "noise goes on where the last layer left it";

    // The last layer is the second again, later: mixed in again, it sounds as it would made alone,
    // its end wrapped round to the start.
    SynthSound again = sound;
    again.layers = {sound.layers.back()};
    const PcmAudio alone = Synthesize(again);
    // Only the last layer is removed, so the noise layers before it draw the same values as in the
    // full mix, and the difference between the two is that layer alone.
    sound.layers.pop_back();
    const PcmAudio without = Synthesize(sound);
    int furthest = 0;
    for (std::size_t i = 0; i < made.samples.size(); ++i) {
        // Subtracting finished samples isolates a layer only while the mix stays within full
        // scale, since clipping does not add up.
        furthest = std::max(furthest, std::abs(made.samples[i] - without.samples[i] - alone.samples[i]));
    }
    EXPECT_LE(furthest, 2) << "no more than the rounding of three sums";
    // Guards the comparison above against passing on silence: the layer runs from 1.7 to 2.7 s in
    // a loop of 2 s, so its last 0.7 s must sound at the start.
    EXPECT_GT(RmsBetween(alone, 0.0, 0.7), 0.1);

    // Finish is called with no Step before it and so has to do all of the work itself.
    SynthJob music(SynthSound{.layers = {{.duration = 0.5f, .delay = 200.0f}}});
    EXPECT_DOUBLE_EQ(music.Finish().Seconds(), 200.5) << "a layer may start far into a piece of music";
}

TEST(AudioSynthTest, ValuesOutOfRangeAreClampedNotObeyed) {
    // NaN compares false with any bound, so an ordinary clamp lets it through and it needs
    // handling of its own.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    SynthSound wild;
    wild.sampleRate = 1;
    wild.layers.push_back({.frequency = nan, .duration = 1e9f, .delay = -3.0f, .volume = 7.0f});
    const PcmAudio pcm = Synthesize(wild);
    EXPECT_EQ(pcm.sampleRate, LowestSynthSampleRate);
    // The huge duration is cut to the longest allowed, and the delay of -3 takes nothing off it.
    EXPECT_DOUBLE_EQ(pcm.Seconds(), LongestSynthSeconds);

    SynthSound none;
    EXPECT_TRUE(Synthesize(none).samples.empty());
}

} // namespace
} // namespace Engine
