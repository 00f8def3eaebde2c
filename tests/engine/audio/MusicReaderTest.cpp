/*
 * Checks the reading of music scores written as JSON, in which instruments, note patterns and
 * sections are turned into one flat list of timed synth layers. The first test follows a small
 * piece through to exact frequencies, delays and volumes, the second goes through faulty scores
 * and the field each error names, and the last parses the note text on its own. Nothing is
 * synthesised here; the tests stop at the SynthSound description.
 */
#include "engine/audio/MusicReader.h"

#include "engine/audio/NoteText.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using ::testing::HasSubstr;

// Text that is not valid JSON throws the parser's own exception, not AssetError, so a slip in a
// test's JSON cannot pass for an expected fault.
SynthSound Read(const std::string& json) {
    const nlohmann::json document = nlohmann::json::parse(json);
    return ReadMusic(AssetReader(document, "Piece.json"));
}

// A minimal piece around `sections` and `form`, at 120 beats a minute (half a second a beat).
std::string Piece(const std::string& sections, const std::string& form,
                  const std::string& instruments = R"("pad": {"wave": "triangle", "volume": 0.5,
                      "envelope": {"release": 0.25}}, "kick": {"frequency": 100, "endFrequency": 50,
                      "duration": 0.2, "layers": [{}, {"wave": "noise", "ratio": 2, "volume": 0.1}]})") {
    // The tune fills one bar exactly: two beats of A4, one of rest, one of C5 with E5. The
    // patterns always name "pad" and "kick", so a test passing other instruments relies on the
    // fault being found before the patterns are read.
    return R"({"tempo": 120, "beatsPerBar": 4, "sampleRate": 8000, "instruments": {)" + instruments +
           R"(}, "patterns": {"tune": {"instrument": "pad", "notes": "A4:2 r:1 C5+E5:1@0.5"},
              "beat": {"instrument": "kick", "notes": "x:2"}}, "sections": {)" +
           sections + R"(}, "form": )" + form + "}";
}

TEST(MusicReaderTest, NotesArePlacedByBeatAndPitchAndThePieceLoopsOverItsForm) {
    const SynthSound sound =
        Read(Piece(R"("a": {"bars": 1, "play": [{"pattern": "tune"}, {"pattern": "beat", "at": 2}]},
        "b": {"bars": 2, "play": [{"pattern": "tune", "transpose": 12, "volume": 0.5, "times": 1},
                                  {"pattern": "beat", "at": 4}]})",
                   R"(["a", "b"])"));
    // The optional is tested before it is dereferenced on the next line.
    ASSERT_TRUE(sound.loopSeconds);
    EXPECT_FLOAT_EQ(*sound.loopSeconds, 6.0f) << "three bars of two seconds";
    EXPECT_EQ(sound.sampleRate, 8000);
    struct Expected {
        float frequency, endFrequency, delay, duration, volume;
    };
    // Layers come by section, then by play entry, then by note. A4 lasts 2 beats, 1 s, plus the
    // 0.25 release. The chord starts at beat 3, 1.5 s, with volume 0.5 x 0.5. In the second
    // section, which begins at 2 s, transposing by 12 doubles 440 to 880, and the chord's volume
    // is halved again to 0.125. The kick keeps its own 0.2 s whatever the note's length, and its
    // second layer doubles both frequencies.
    const Expected expected[] = {
        {440.0f, 440.0f, 0.0f, 1.25f, 0.5f},     {523.25f, 523.25f, 1.5f, 0.75f, 0.25f},
        {659.26f, 659.26f, 1.5f, 0.75f, 0.25f},  {100.0f, 50.0f, 1.0f, 0.2f, 0.5f},
        {200.0f, 100.0f, 1.0f, 0.2f, 0.1f},      {880.0f, 880.0f, 2.0f, 1.25f, 0.25f},
        {1046.5f, 1046.5f, 3.5f, 0.75f, 0.125f}, {1318.5f, 1318.5f, 3.5f, 0.75f, 0.125f},
        {100.0f, 50.0f, 4.0f, 0.2f, 0.5f},       {200.0f, 100.0f, 4.0f, 0.2f, 0.1f},
        {100.0f, 50.0f, 5.0f, 0.2f, 0.5f},       {200.0f, 100.0f, 5.0f, 0.2f, 0.1f},
    };
    // Must stop the test on a mismatch, as the loop indexes `expected` by the number of layers.
    ASSERT_EQ(sound.layers.size(), std::size(expected))
        << "the first section's tune repeats only as far as its bar, with the beat from beat 2 over it; the "
           "second's once, the beat from beat 4";
    for (std::size_t i = 0; i < sound.layers.size(); ++i) {
        SCOPED_TRACE(i);
        const SynthLayer& layer = sound.layers[i];
        EXPECT_NEAR(layer.frequency, expected[i].frequency, 0.05f);
        EXPECT_NEAR(layer.endFrequency.value_or(0.0f), expected[i].endFrequency, 0.05f);
        EXPECT_FLOAT_EQ(layer.delay, expected[i].delay);
        EXPECT_FLOAT_EQ(layer.duration, expected[i].duration);
        EXPECT_FLOAT_EQ(layer.volume, expected[i].volume);
    }
    EXPECT_EQ(sound.layers[9].wave, Waveform::Noise) << "a layer of an instrument takes its own fields";
}

// Several scores lack later parts, such as sections or form, yet must fail on the named field, so
// the order in which parts are read matters. Some limits are worked out: transposing C5 by 36
// gives 4186 Hz, above half the 8000 Hz rate, and three sections of 64 two-second bars last 384 s,
// above 300.
TEST(MusicReaderTest, FaultyScoresAreRefusedWithTheFieldNamed) {
    const std::string one = R"(["a"])";
    const struct {
        std::string json;
        const char* message;
    } cases[] = {
        {Piece(R"("a": {"play": [{"pattern": "tune"}]})", R"([])"),
         R"(field "form": missing or empty; name the sections in the order they play)"},
        {Piece(R"("a": {"play": [{"pattern": "tune"}]})", R"(["a", "c"])"),
         R"(field "form": names "c", which is no section (a))"},
        {Piece(R"("a": {"play": [{"pattern": "song"}]})", one),
         R"(field "sections.a.play[0].pattern": no pattern is called "song" (beat or tune))"},
        {Piece(R"("a": {"bars": 0, "play": []})", one), R"(field "sections.a.bars": must be from 1 to 64)"},
        {Piece(R"("a": {"play": [{"pattern": "tune", "transpose": 40}]})", one),
         R"(field "sections.a.play[0].transpose": must be from -36 to 36)"},
        {Piece(R"("a": {"play": [{"pattern": "tune", "at": 17}]})", one),
         R"(field "sections.a.play[0].at": must be from 0 to 16)"},
        {Piece(R"("a": {"play": [{"pattern": "tune", "transpose": 36}]})", one),
         R"(field "sections.a.play[0].pattern": plays a note at 4186 Hz, above the 4000 Hz this sample rate can hold)"},
        {Piece(R"("a": {"bars": 64, "play": []})", R"(["a", "a", "a"])"),
         R"(field "form": lasts more than the 300 seconds a piece may last)"},
        {Piece(R"("a": {"play": []})", one, R"("pad": {"wave": "flute"})"),
         R"(field "instruments.pad.wave": unknown waveform "flute")"},
        {Piece(R"("a": {"play": []})", one, R"("pad": {"layers": [{"ratio": 0}]})"),
         R"(field "instruments.pad.layers[0].ratio": must be from 0.125 to 16)"},
        {R"({"instruments": {}, "form": ["a"]})",
         R"(field "instruments": missing or empty; a piece needs at least one instrument)"},
        {R"({"instruments": {"a": {}}, "patterns": {"p": {"instrument": "b", "notes": "x"}}})",
         R"(field "patterns.p.instrument": no instrument is called "b" (a))"},
        {R"({"instruments": {"a": {}}, "patterns": {"p": {"instrument": "a", "notes": "C4 H2:1"}}})",
         R"(field "patterns.p.notes": "H2:1" (word 2) is not a note)"},
        {R"({"instruments": {"a": {}}, "patterns": {"p": {"instrument": "a", "notes": "  "}}})",
         R"(field "patterns.p.notes": holds no note)"},
        {R"({"tempo": 10, "instruments": {"a": {}}})", R"(field "tempo": must be from 30 to 300)"},
    };
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(json);
        try {
            Read(json);
            // Reached when no exception was thrown; it records the failure and lets the remaining
            // rows run.
            ADD_FAILURE() << "read without a fault";
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

TEST(NoteTextTest, WordsGiveTheirPitchesLengthsAndLoudness) {
    std::string error;
    // A colon gives the length in beats and an @ the loudness, while extra spaces are skipped.
    // Pitches are MIDI note numbers, with C4 as 60 and A4 as 69. A rest and an `x` both stay in
    // the list; they differ in `ownPitch`, which is set for `x` alone.
    const auto notes = ParseNotes(" C4  F#3+Bb3:0.5 x:2@0.25 r:1.5 A4@0.5 ", error);
    ASSERT_TRUE(notes) << error;
    ASSERT_EQ(notes->size(), 5u);
    EXPECT_EQ((*notes)[0].pitches, std::vector<int>{60});
    EXPECT_EQ((*notes)[1].pitches, (std::vector<int>{54, 58}));
    EXPECT_DOUBLE_EQ((*notes)[1].beats, 0.5);
    EXPECT_TRUE((*notes)[2].ownPitch);
    EXPECT_FLOAT_EQ((*notes)[2].volume, 0.25f);
    EXPECT_TRUE((*notes)[3].pitches.empty());
    EXPECT_FALSE((*notes)[3].ownPitch);
    EXPECT_DOUBLE_EQ((*notes)[3].beats, 1.5);
    EXPECT_FLOAT_EQ((*notes)[4].volume, 0.5f);
    EXPECT_FLOAT_EQ(PitchFrequency(69), 440.0f);

    // Among the refused: a lower-case note name, lengths of 0 and 65, a loudness above 1, and a
    // loudness written before the length. `error` is reused, so each call must replace its text,
    // which quotes the word at fault.
    for (const char* wrong : {"C", "C10", "c4", "C4:", "C4:0", "C4:65", "C4@2", "C4@0.5:1", "C4+", "y"}) {
        EXPECT_FALSE(ParseNotes(wrong, error)) << wrong;
        EXPECT_THAT(error, HasSubstr(std::string("\"") + wrong + "\" (word 1) is not a note")) << wrong;
    }
}

} // namespace
} // namespace Engine
