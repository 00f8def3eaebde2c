/*
 * Feeds the WAV decoder files built in memory and checks the 16-bit samples or the error that
 * comes out. Decode and DecodeError wrap the decoder under a fixed file name, so a test can
 * compare whole messages as plain text. Well-formed files cover sample formats and chunk order,
 * broken ones cover each refusal by its message, and cut or randomly damaged ones check that
 * nothing but an AssetError is thrown. Only the last test touches the disk.
 */
#include "engine/audio/WavDecoder.h"

#include "engine/assets/AssetError.h"
#include "tests/engine/audio/WavBytes.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <limits>
#include <random>

namespace Engine {
namespace {

using namespace Fendra::Testing;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::StartsWith;

PcmAudio Decode(std::string_view bytes) { return DecodeWav(AsBytes(bytes), "click.wav"); }

// Just AssetError is caught, so an exception of another type fails the test. A file that decodes
// yields a text without the file name in front, which the message checks reject.
std::string DecodeError(std::string_view bytes) {
    try {
        Decode(bytes);
    } catch (const AssetError& error) {
        return error.what();
    }
    return "(decoded without an error)";
}

// The expected samples are interleaved, left and right in turn for stereo.
struct FormatCase {
    const char* name;
    std::string file;
    int channels;
    std::vector<std::int16_t> samples;
};

TEST(AudioWavDecoderTest, DecodesEverySupportedSampleFormatTo16Bits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 8-bit samples are centred on 128 and scaled by 256: 0 gives -32768 and 255 gives 127 * 256 =
    // 32512. Floats are scaled by 32767 and rounded, so 0.5 is 16383.5 and becomes 16384, and 0.25
    // becomes 8192. Those beyond 1 are clipped, and NaN turns into silence.
    const std::vector<FormatCase> cases = {
        {"8-bit unsigned", Wav({.bitsPerSample = 8}, std::string("\x00\x80\xff", 3)), 1, {-32768, 0, 32512}},
        {"16-bit stereo",
         Wav({.channels = 2}, Pcm16({1000, -1000, 32767, -32768})),
         2,
         {1000, -1000, 32767, -32768}},
        {"32-bit float, clipped",
         Wav({.tag = 3, .bitsPerSample = 32}, Float32({0.5f, -1.0f, 2.0f, nan})),
         1,
         {16384, -32767, 32767, 0}},
        {"extensible float",
         Riff(Chunk("fmt ", ExtensibleFmtBody({.bitsPerSample = 32}, 3)) + Chunk("data", Float32({0.25f}))),
         1,
         {8192}},
        {"extensible PCM",
         Riff(Chunk("fmt ", ExtensibleFmtBody({}, 1)) + Chunk("data", Pcm16({-7}))),
         1,
         {-7}},
    };
    for (const FormatCase& format : cases) {
        SCOPED_TRACE(format.name);
        const PcmAudio pcm = Decode(format.file);
        EXPECT_EQ(pcm.sampleRate, 8000);
        EXPECT_EQ(pcm.channels, format.channels);
        EXPECT_THAT(pcm.samples, ElementsAreArray(format.samples));
    }
}

// With data ahead of fmt the decoder cannot interpret the samples when it meets them. It has to
// find both chunks first.
TEST(AudioWavDecoderTest, SkipsOtherChunksAndTakesFmtAndDataInEitherOrder) {
    // An odd-sized chunk is followed by a pad byte the walk must step over.
    const std::string file = Riff(Chunk("LIST", "odd") + Chunk("data", Pcm16({5, 6})) +
                                  Chunk("fmt ", FmtBody({.sampleRate = 22050})));
    const PcmAudio pcm = Decode(file);
    EXPECT_EQ(pcm.sampleRate, 22050);
    EXPECT_THAT(pcm.samples, ElementsAreArray({5, 6}));
    EXPECT_DOUBLE_EQ(pcm.Seconds(), 2.0 / 22050);
}

TEST(AudioWavDecoderTest, MalformedFilesAreRefusedNamingTheFileAndTheFault) {
    // A valid fmt chunk, for the cases whose fault lies elsewhere.
    const std::string fmt = Chunk("fmt ", FmtBody({}));
    // Each file should trip the one check named beside it. For instance, 14 of the 16 fmt bytes
    // are too few, a block align of 3 contradicts 1 * 16 / 8 = 2, and three 16-bit samples make 6
    // bytes where a stereo frame takes 4. Bytes of a chunk id that cannot be printed appear as
    // question marks.
    const struct {
        std::string file;
        const char* fault;
    } cases[] = {
        {"", "too short to be a WAV file"},
        {"RIFX" + Le32(4) + "WAVE", "not a RIFF file"},
        {"RIFF" + Le32(4) + "AVI ", "a RIFF file but not a WAVE file"},
        {Riff(Chunk("data", Pcm16({1}))), "no fmt chunk"},
        {Riff(fmt), "no data chunk"},
        {Riff(Chunk("fmt ", FmtBody({}).substr(0, 14)) + Chunk("data", "ab")), "the fmt chunk is too short"},
        {Riff(Chunk("fmt ", FmtBody({.tag = 0xFFFE})) + Chunk("data", "ab")),
         "the extensible fmt chunk is too short"},
        {Wav({.tag = 2, .bitsPerSample = 4}, "ab"),
         "sample format 2 is not supported (only PCM and IEEE float)"},
        {Wav({.channels = 6}, std::string(12, '\0')), "6 channels are not supported (only mono and stereo)"},
        {Wav({.sampleRate = 0}, "ab"), "sample rate 0 is out of range"},
        {Wav({.sampleRate = 5000000}, "ab"), "sample rate 5000000 is out of range"},
        {Wav({.bitsPerSample = 24}, "abc"), "24-bit PCM is not supported (only 8 and 16 bits)"},
        {Wav({.tag = 3, .bitsPerSample = 64}, std::string(8, '\0')),
         "64-bit float is not supported (only 32 bits)"},
        {Wav({.bitsPerSample = 16, .blockAlign = 3}, "abc"),
         "block align 3 does not match 1 channels of 16 bits"},
        {Riff(fmt + "data" + Le32(100) + "abcd"),
         "the data chunk runs past the end of the file (100 bytes declared, 4 present)"},
        {Riff(fmt + std::string("\x01\xff", 2) + "zz" + Le32(99)), "the ??zz chunk runs past the end"},
        {Wav({}, ""), "the data chunk holds no samples"},
        {Wav({.channels = 2}, Pcm16({1, 2, 3})), "the data chunk ends in the middle of a sample frame"},
    };
    for (const auto& [file, fault] : cases) {
        SCOPED_TRACE(fault);
        const std::string message = DecodeError(file);
        EXPECT_THAT(message, StartsWith("click.wav: "));
        // A substring, because some of the faults listed are only the beginning of the full
        // message.
        EXPECT_THAT(message, HasSubstr(fault));
    }
}

TEST(AudioWavDecoderTest, DamagedBytesNeverGetPastTheChecks) {
    // The data chunk comes last, so a cut anywhere leaves it missing or shorter than declared.
    // That is why every prefix must be refused, even one that lacks a single byte.
    const std::string good = Riff(Chunk("LIST", "info") + Chunk("fmt ", FmtBody({.channels = 2})) +
                                  Chunk("data", Pcm16({1, 2, 3, 4, 5, 6})));
    // Every prefix: a file cut short anywhere.
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_THROW(Decode(good.substr(0, length)), AssetError) << "cut at " << length;
    }
    // Random bytes overwritten: each must decode or be refused, never read out of bounds.
    std::mt19937 random(7);
    // The generator has a fixed seed, so a round that fails does so again on the next run.
    for (int round = 0; round < 500; ++round) {
        std::string damaged = good;
        for (int hit = 0; hit < 3; ++hit) damaged[random() % damaged.size()] = static_cast<char>(random());
        try {
            const PcmAudio pcm = Decode(damaged);
            // Damage may change the channel count or the sizes, but whatever still decodes must
            // consist of whole frames.
            EXPECT_EQ(pcm.samples.size() % static_cast<std::size_t>(pcm.channels), 0u);
        } catch (const AssetError&) {
        }
    }
}

TEST(AudioWavDecoderTest, ReadsFilesAndNamesOnesThatCannotBeOpened) {
    const TempFolder folder;
    const auto file = folder.Write("beep.wav", Wav({}, Pcm16({3, -3})));
    EXPECT_THAT(ReadWavFile(file).samples, ElementsAreArray({3, -3}));

    const auto missing = folder / "missing.wav";
    try {
        ReadWavFile(missing);
        // FAIL records the failure and returns from the test, so the handler below sees only the
        // decoder's own error.
        FAIL() << "a missing file was read";
    } catch (const AssetError& error) {
        // A file read from disk is named in the error by its full path, not by its last part
        // alone.
        EXPECT_EQ(std::string(error.what()), missing.string() + ": cannot open the file");
    }
}

} // namespace
} // namespace Engine
