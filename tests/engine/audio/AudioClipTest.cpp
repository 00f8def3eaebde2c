/*
 * Checks how an audio clip comes into being, both from JSON files loaded through Resources and
 * from clips built in code. The asset tests share a fixture that points Resources at a temporary
 * folder and captures the log, so a test writes its files, loads by name, then looks at the clip
 * or at the error line. Synthesised sound is judged by measurement, crossing rate for pitch and
 * RMS for loudness. Other tests cover work that is put off: samples are made on request, or in
 * pieces up to a deadline.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "tests/engine/audio/SignalMeasures.h"
#include "tests/engine/audio/WavBytes.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace Fendra::Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The destructor body runs before the members are destroyed, so the clips are unloaded while the
// folder and the log capture still exist. A clip pointer obtained in a test must not be used after
// that.
class AudioClipAssetTest : public ::testing::Test {
protected:
    AudioClipAssetTest() { Resources::SetRoot(folder.Path()); }
    ~AudioClipAssetTest() override { Resources::UnloadAll(); }

    // Gives a placeholder when nothing was logged, because front() on an empty list is undefined.
    // It takes the first line of whatever level, so a warning logged ahead of an error would be
    // the one returned.
    std::string FirstLogLine() const { return log.Lines().empty() ? "(no line)" : log.Lines().front().text; }

    TempFolder folder;
    CaptureLogSink log;
};

// The asset is asked for as "Click" although it lies in a subfolder, and its "file" is found
// relative to the JSON, not to the root. Four interleaved samples over two channels make two
// frames.
TEST_F(AudioClipAssetTest, LoadsAWavFileBesideItsJson) {
    folder.Write("sounds/Click.json", R"({"type": "AudioClip", "file": "click.wav"})");
    folder.Write("sounds/click.wav",
                 Wav({.channels = 2, .sampleRate = 22050}, Pcm16({100, -100, 200, -200})));

    const AudioClip* clip = Resources::Load<AudioClip>("Click");

    ASSERT_NE(clip, nullptr) << FirstLogLine();
    EXPECT_EQ(clip->Name(), "Click");
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->FrameCount(), 2u);
    EXPECT_THAT(clip->Samples(), ElementsAre(100, -100, 200, -200));
}

// A square wave sits at plus or minus its peak, so its RMS equals the volume, 0.4, once divided by
// the 16-bit full scale of 32767. The tolerance leaves room for fades at the ends.
TEST_F(AudioClipAssetTest, SynthesisesASingleLayerWrittenInline) {
    folder.Write("Beep.json", R"({"type": "AudioClip",
        "synth": {"sampleRate": 22050, "wave": "square", "frequency": 330, "duration": 0.5, "volume": 0.4}})");

    const AudioClip* clip = Resources::Load<AudioClip>("Beep");

    ASSERT_NE(clip, nullptr) << FirstLogLine();
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_DOUBLE_EQ(clip->Length(), 0.5);
    EXPECT_NEAR(CrossingRate(clip->Samples(), 22050), 330.0, 3.0);
    EXPECT_NEAR(Rms(clip->Samples(), 32767.0), 0.4, 0.02);
}

// The second layer starts at 0.5 s and lasts 0.2 s, its own duration replacing the shared 0.4, so
// the clip ends at 0.7 s. No sample rate is given, and the test counts on 44100.
TEST_F(AudioClipAssetTest, LayersTakeTheFieldsBesideThemAsDefaults) {
    folder.Write("Chord.json", R"({"type": "AudioClip", "synth": {
        "wave": "sine", "duration": 0.4, "volume": 0.3, "envelope": {"attack": 0, "release": 0},
        "layers": [{"frequency": 200}, {"frequency": 300, "delay": 0.5, "duration": 0.2}]}})");

    const AudioClip* clip = Resources::Load<AudioClip>("Chord");

    ASSERT_NE(clip, nullptr) << FirstLogLine();
    EXPECT_NEAR(clip->Length(), 0.7, 1e-4);
    const auto samples = clip->Samples();
    // The layers do not overlap, so each can be measured alone: the first fills samples 0 to
    // 17640, and the second begins at 22050 after a tenth of a second of silence.
    const auto first = samples.subspan(0, 44100 * 4 / 10);
    const auto second = samples.subspan(44100 * 5 / 10);
    EXPECT_NEAR(CrossingRate(first, 44100), 200.0, 5.0);
    EXPECT_NEAR(CrossingRate(second, 44100), 300.0, 5.0);
    // A sine's RMS is its peak divided by the square root of 2, here 0.3 x 0.7071, about 0.212.
    // Attack and release are set to 0 because fades would lower it.
    EXPECT_NEAR(Rms(first, 32767.0), 0.3 * 0.7071, 0.01) << "the shared volume, with no envelope fades";
}

// The second layer would end at 2.5 s, but loopSeconds fixes the clip at 2 s, which is 44100
// frames at 22050 Hz.
TEST_F(AudioClipAssetTest, ASynthesisedClipKnowsItsLengthAndMakesItsSamplesOnlyWhenAsked) {
    folder.Write("Pad.json", R"({"type": "AudioClip", "synth": {"sampleRate": 22050, "loopSeconds": 2,
        "layers": [{"frequency": 220, "duration": 1.5}, {"frequency": 330, "duration": 1, "delay": 1.5}]}})");

    const AudioClip* clip = Resources::Load<AudioClip>("Pad");

    ASSERT_NE(clip, nullptr) << FirstLogLine();
    // Has to come before the first call to Samples(), which makes the samples and turns this true.
    EXPECT_FALSE(clip->HasSamples());
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->FrameCount(), 44100u);
    EXPECT_DOUBLE_EQ(clip->Length(), 2.0);
    EXPECT_EQ(clip->Samples().size(), 44100u);
    EXPECT_TRUE(clip->HasSamples());
    // Samples 12000 to 32000 hold the 220 Hz layer alone. The 330 Hz layer starts at 33075, and
    // the window also stays clear of the first 11025 samples, the length by which that layer
    // overruns the loop.
    EXPECT_NEAR(CrossingRate(clip->Samples().subspan(12000, 20000), 22050), 220.0, 3.0);
}

// Each row pairs a faulty asset with the text its error must contain. Nested fields are named by
// their full path, with the index for a layer. Some limits depend on other fields: the highest
// frequency is 4000 at a sample rate of 8000, half the rate, but 20000 when no rate is given, and
// a delay of 20 plus a duration of 20 breaks the 30 second limit though neither does alone.
TEST_F(AudioClipAssetTest, FaultyClipsAreRefusedWithTheFileAndTheFieldNamed) {
    folder.Write("noise.wav", "hello");
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"type": "AudioClip"})",
         R"(field "file": missing; a clip needs a "file", a "synth" or a "music")"},
        {R"({"type": "AudioClip", "file": "a.wav", "synth": {}})",
         R"(field "synth": a clip takes one of "file", "synth" and "music")"},
        {R"({"type": "AudioClip", "file": ""})", R"(field "file": is empty)"},
        {R"({"type": "AudioClip", "file": 3})", R"(field "file": expected a string, got a number)"},
        {R"({"type": "AudioClip", "file": "missing.wav"})", "missing.wav: cannot open the file"},
        {R"({"type": "AudioClip", "file": "noise.wav"})", "noise.wav: too short to be a WAV file"},
        {R"({"type": "AudioClip", "synth": 5})", R"(field "synth": expected an object, got a number)"},
        {R"({"type": "AudioClip", "synth": {"wave": "sawtooth"}})",
         R"(field "synth.wave": unknown waveform "sawtooth" (sine, square, triangle, saw or noise))"},
        {R"({"type": "AudioClip", "synth": {"frequency": -5}})",
         R"(field "synth.frequency": must be above 0 and at most 20000)"},
        {R"({"type": "AudioClip", "synth": {"sampleRate": 8000, "frequency": 5000}})",
         R"(field "synth.frequency": must be above 0 and at most 4000)"},
        {R"({"type": "AudioClip", "synth": {"endFrequency": 0}})",
         R"(field "synth.endFrequency": must be above 0)"},
        {R"({"type": "AudioClip", "synth": {"duration": 0}})", R"(field "synth.duration": must be above 0)"},
        {R"({"type": "AudioClip", "synth": {"delay": 20, "duration": 20}})",
         R"(field "synth.duration": with the delay, ends after 30 seconds, the longest a sound may last)"},
        {R"({"type": "AudioClip", "synth": {"volume": 1.5}})",
         R"(field "synth.volume": must be from 0 to 1)"},
        {R"({"type": "AudioClip", "synth": {"layers": [{}, {"envelope": {"sustain": 2}}]}})",
         R"(field "synth.layers[1].envelope.sustain": must be from 0 to 1)"},
        {R"({"type": "AudioClip", "synth": {"envelope": {"attack": -0.1}}})",
         R"(field "synth.envelope.attack": must be from 0 to 30)"},
        {R"({"type": "AudioClip", "synth": {"layers": []}})", R"(field "synth.layers": is empty)"},
        {R"({"type": "AudioClip", "synth": {"layers": [3]}})",
         R"(field "synth.layers[0]": expected an object, got a number)"},
        {R"({"type": "AudioClip", "synth": {"sampleRate": 1000}})",
         R"(field "synth.sampleRate": must be from 8000 to 96000)"},
        {R"({"type": "AudioClip", "synth": {"seed": -1}})", R"(field "synth.seed": must be 0 or more)"},
        {R"({"type": "AudioClip", "synth": {"lowPass": 0}})", R"(field "synth.lowPass": must be above 0)"},
        {R"({"type": "AudioClip", "synth": {"endLowPass": 500}})",
         R"(field "synth.endLowPass": needs a "lowPass" to glide from)"},
        {R"({"type": "AudioClip", "synth": {"loopSeconds": 31}})",
         R"(field "synth.loopSeconds": must be above 0 and at most 30)"},
    };
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(json);
        // Without this, the count and the first line would still speak of the earlier rows.
        log.Clear();
        const auto file = folder.Write("Bad.json", json);
        // The same asset name is rewritten for every row, so the root is set again before each
        // load.
        Resources::SetRoot(folder.Path());
        EXPECT_EQ(Resources::Load<AudioClip>("Bad"), nullptr);
        // One fault must give exactly one error, not a trail of them. Being an ASSERT, a failure
        // here ends the whole test and skips the remaining rows.
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_THAT(FirstLogLine(), ::testing::StartsWith(file.string() + ": "));
        EXPECT_THAT(FirstLogLine(), HasSubstr(message));
    }
}

TEST_F(AudioClipAssetTest, SoundsTooCostlyToSynthesiseAreRefusedBeforeAnySample) {
    // Builds an asset of `count` identical layers at 96000 Hz, putting a comma before each layer
    // but the first so that the list stays valid JSON.
    const auto layers = [](int count, const char* layer) {
        std::string list;
        for (int i = 0; i < count; ++i) list += std::string(i == 0 ? "" : ",") + layer;
        return R"({"type": "AudioClip", "synth": {"sampleRate": 96000, "layers": [)" + list + "]}}";
    };
    // The second row stays well under the layer limit and fails on the total instead: 3 layers x
    // 29 s x 96000 = 8352000 samples.
    const struct {
        std::string json;
        const char* message;
    } cases[] = {
        {layers(60000, "{}"), R"(field "synth.layers": has 60000 layers, more than the 32 a sound may have)"},
        {layers(3, R"({"duration": 29})"),
         R"(field "synth.layers": add up to 8352000 samples, more than the 8000000 a sound may have)"},
    };
    for (const auto& [json, message] : cases) {
        log.Clear();
        folder.Write("Costly.json", json);
        Resources::SetRoot(folder.Path());
        EXPECT_EQ(Resources::Load<AudioClip>("Costly"), nullptr);
        EXPECT_THAT(FirstLogLine(), HasSubstr(message));
    }
    // 32 layers is exactly the number allowed, and 32 x 2 s x 96000 = 6144000 samples stays under
    // the 8000000.
    folder.Write("Costly.json", layers(32, R"({"duration": 2})"));
    Resources::SetRoot(folder.Path());
    EXPECT_NE(Resources::Load<AudioClip>("Costly"), nullptr) << "at the bounds";
}

TEST(AudioClipTest, ClipsMadeInCodeAreCheckedForShape) {
    const struct {
        const char* name;
        PcmAudio pcm;
    } faulty[] = {
        {"no sample rate", {.sampleRate = 0, .channels = 1, .samples = {1}}},
        {"three channels", {.sampleRate = 8000, .channels = 3, .samples = {1, 2, 3}}},
        {"half a stereo frame", {.sampleRate = 8000, .channels = 2, .samples = {1, 2, 3}}},
    };
    for (const auto& [name, pcm] : faulty) {
        // The extra parentheses keep the preprocessor from splitting the macro's argument at the
        // comma inside the braces.
        EXPECT_THROW((AudioClip{name, pcm}), std::invalid_argument) << name;
    }

    const auto tone = MakeToneClip("Tone", 600.0f, 0.25f, Waveform::Triangle, 0.2f);
    EXPECT_EQ(tone->Name(), "Tone");
    EXPECT_DOUBLE_EQ(tone->Length(), 0.25);
    EXPECT_NEAR(CrossingRate(tone->Samples(), tone->SampleRate()), 600.0, 8.0);
}

// Twenty one-second layers start half a second apart, so the last ends at 10.5 s and neighbours
// overlap, which makes the order and mixing of pieces matter to the result.
TEST(AudioClipTest, ALongClipIsMadeInPiecesUntilEachDeadline) {
    SynthSound sound;
    sound.sampleRate = 8000;
    for (int i = 0; i < 20; ++i) {
        sound.layers.push_back({.frequency = 200.0f + 10.0f * i, .duration = 1.0f, .delay = 0.5f * i});
    }
    const auto clip = MakeSynthClip("Long", sound);
    const auto past = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    // Starts at 1 to count the final call, the one that returns true. A deadline already past must
    // still let every call make some progress, or this loop would not end.
    int pieces = 1;
    while (!clip->MakeSamples(past)) ++pieces;
    EXPECT_GT(pieces, 20) << "a piece at a time once the deadline has passed";
    EXPECT_TRUE(clip->HasSamples());
    // Working in pieces must give sample for sample what one Synthesize call gives. The span is
    // copied into a vector because std::span has no equality operator.
    EXPECT_EQ(std::vector<std::int16_t>(clip->Samples().begin(), clip->Samples().end()),
              Synthesize(sound).samples);

    const auto whole = MakeSynthClip("Whole", sound);
    EXPECT_TRUE(whole->MakeSamples(std::chrono::steady_clock::now() + std::chrono::seconds(10)));
    const auto half = MakeSynthClip("Half", sound);
    // Leaves the clip partly made on purpose, so the Samples() call that follows has to complete
    // the rest.
    half->MakeSamples(past);
    EXPECT_EQ(half->Samples().size(), whole->Samples().size()) << "asking for the samples finishes them";

    EXPECT_FALSE(whole->LongToMake()) << "a clip with its samples has nothing to make";
    EXPECT_FALSE(MakeToneClip("Tone", 440.0f, 2.0f)->LongToMake()) << "an effect is made at once";
    const auto piece =
        MakeSynthClip("Piece", SynthSound{.layers = {{.duration = 20.0f}, {.duration = 20.0f}}});
    EXPECT_TRUE(piece->LongToMake());
}

TEST(AudioClipTest, DestroyingIsRaisedWhileTheClipCanStillBeRead) {
    // Declared before the subscription, and so destroyed after it: the callback holds a reference
    // to this list.
    std::vector<std::string> destroyed;
    const Subscription subscription = AudioClip::Destroying().SubscribeScoped([&](const AudioClip& clip) {
        destroyed.push_back(clip.Name() + ":" + std::to_string(clip.FrameCount()));
    });
    {
        const AudioClip clip("Short", PcmAudio{.sampleRate = 8000, .channels = 1, .samples = {1, 2, 3}});
        auto tone = MakeToneClip("Long", 440.0f, 0.5f);
        // Ends the tone ahead of the other clip, which dies at the closing brace, hence the
        // expected order. Half a second at 44100 Hz gives the 22050 frames.
        tone.reset();
    }
    EXPECT_THAT(destroyed, ElementsAre("Long:22050", "Short:3"));
}

} // namespace
} // namespace Engine
