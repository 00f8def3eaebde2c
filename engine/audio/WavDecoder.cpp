/*
 * Decodes a WAV file held in memory into 16-bit samples, throwing an AssetError that names the
 * file when the data is malformed or of an unsupported kind. DecodeWav first walks the chunks to
 * find the format and the sample data, and converts only once both are known, so their order in
 * the file does not matter. ReadFormat narrows the format to the few kinds DecodeSample can
 * handle. The byte helpers do no bounds checks; their callers establish the sizes first.
 */
#include "engine/audio/WavDecoder.h"

#include "engine/assets/AssetError.h"
#include "engine/core/BitCast.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;
constexpr std::uint32_t HighestSampleRate = 384000;

using Bytes = std::span<const std::uint8_t>;

// Once ReadFormat returns one, blockAlign equals channels times the bytes of a sample, which the
// decoding loop relies on.
struct WavFormat {
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
};

[[noreturn]] void Fail(const std::string& file, const std::string& fault) {
    throw AssetError(file + ": " + fault);
}

// Low byte first, whatever the machine's own order: the bytes 0x44 0xAC give 0xAC44, which is
// 44100.
std::uint16_t U16(Bytes bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t U32(Bytes bytes, std::size_t at) {
    // The upper half is widened before the shift; as a plain int, a value of 0x8000 or more would
    // be shifted into the sign bit.
    return static_cast<std::uint32_t>(U16(bytes, at)) | static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16;
}

// The view points into the given bytes and is valid only as long as they are.
std::string_view Tag(Bytes bytes, std::size_t at) {
    return {reinterpret_cast<const char*>(bytes.data() + at), 4};
}

// Chunk ids of a damaged file can hold any byte; keep the message printable.
std::string Printable(std::string_view id) {
    std::string text(id);
    for (char& c : text) {
        // Where char is signed, bytes from 0x80 up are negative and caught by the first test;
        // where it is unsigned, the second catches them.
        if (c < 0x20 || c > 0x7e) c = '?';
    }
    return text;
}

WavFormat ReadFormat(Bytes chunk, const std::string& file) {
    if (chunk.size() < 16) Fail(file, "the fmt chunk is too short");
    WavFormat format;
    format.tag = U16(chunk, 0);
    const std::uint16_t channels = U16(chunk, 2);
    const std::uint32_t sampleRate = U32(chunk, 4);
    format.blockAlign = U16(chunk, 12);
    format.bitsPerSample = U16(chunk, 14);
    if (format.tag == FormatExtensible) {
        // The real format is in the first two bytes of the sub-format GUID.
        if (chunk.size() < 40) Fail(file, "the extensible fmt chunk is too short");
        // Replaces the tag before the checks below, so a wrapped format must meet the same limits
        // as a plain one.
        format.tag = U16(chunk, 24);
    }
    if (format.tag != FormatPcm && format.tag != FormatFloat) {
        Fail(file,
             "sample format " + std::to_string(format.tag) + " is not supported (only PCM and IEEE float)");
    }
    if (channels != 1 && channels != 2) {
        Fail(file, std::to_string(channels) + " channels are not supported (only mono and stereo)");
    }
    // The upper bound also ensures that the value fits the int it is cast to.
    if (sampleRate == 0 || sampleRate > HighestSampleRate) {
        Fail(file, "sample rate " + std::to_string(sampleRate) + " is out of range");
    }
    format.channels = channels;
    format.sampleRate = static_cast<int>(sampleRate);
    if (format.tag == FormatPcm && format.bitsPerSample != 8 && format.bitsPerSample != 16) {
        Fail(file, std::to_string(format.bitsPerSample) + "-bit PCM is not supported (only 8 and 16 bits)");
    }
    if (format.tag == FormatFloat && format.bitsPerSample != 32) {
        Fail(file, std::to_string(format.bitsPerSample) + "-bit float is not supported (only 32 bits)");
    }
    // For 16-bit stereo this must be 2 * 16 / 8 = 4. Padded frames are refused because decoding
    // steps from sample to sample with no gaps.
    if (format.blockAlign != format.channels * format.bitsPerSample / 8) {
        Fail(file, "block align " + std::to_string(format.blockAlign) + " does not match " +
                       std::to_string(format.channels) + " channels of " +
                       std::to_string(format.bitsPerSample) + " bits");
    }
    return format;
}

std::int16_t DecodeSample(Bytes data, std::size_t at, const WavFormat& format) {
    if (format.tag == FormatFloat) return ToPcm16(BitCast<float>(U32(data, at)));
    // The cast reinterprets the upper half of the range as negative, so 0x8000 becomes -32768.
    if (format.bitsPerSample == 16) return static_cast<std::int16_t>(U16(data, at));
    // 8-bit PCM is unsigned, centred on 128.
    return static_cast<std::int16_t>((data[at] - 128) * 256);
}

} // namespace

PcmAudio DecodeWav(Bytes bytes, const std::string& file) {
    if (bytes.size() < 12) Fail(file, "too short to be a WAV file");
    if (Tag(bytes, 0) != "RIFF") Fail(file, "not a RIFF file");
    if (Tag(bytes, 8) != "WAVE") Fail(file, "a RIFF file but not a WAVE file");

    std::optional<WavFormat> format;
    std::optional<Bytes> data;
    // The RIFF size field is often wrong in the wild; the chunks are walked up to the real end instead.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = Tag(bytes, at);
        const std::uint32_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compared with what remains rather than by adding size to body, a sum that could wrap
        // where size_t has 32 bits. The loop condition keeps body within the file, so the
        // subtraction cannot go below zero.
        if (size > bytes.size() - body) {
            Fail(file, "the " + Printable(id) + " chunk runs past the end of the file (" +
                           std::to_string(size) + " bytes declared, " + std::to_string(bytes.size() - body) +
                           " present)");
        }
        // The first chunk of each kind wins; later duplicates are skipped, as are chunks with
        // other ids.
        if (id == "fmt " && !format) format = ReadFormat(bytes.subspan(body, size), file);
        if (id == "data" && !data) data = bytes.subspan(body, size);
        // Chunks of odd size are followed by a pad byte.
        at = body + size + (size & 1u);
    }
    if (!format) Fail(file, "no fmt chunk");
    if (!data) Fail(file, "no data chunk");
    const auto frameBytes = static_cast<std::size_t>(format->blockAlign);
    if (data->empty()) Fail(file, "the data chunk holds no samples");
    // Whole frames keep the last read inside the chunk and the channels complete: 10 bytes of
    // 16-bit stereo leave 2 over and are refused.
    if (data->size() % frameBytes != 0) Fail(file, "the data chunk ends in the middle of a sample frame");

    PcmAudio pcm;
    pcm.sampleRate = format->sampleRate;
    pcm.channels = format->channels;
    const auto sampleBytes = static_cast<std::size_t>(format->bitsPerSample / 8);
    // Samples are counted per channel and stay interleaved, so 8 bytes of 16-bit stereo make 4
    // samples, or 2 frames.
    pcm.samples.reserve(data->size() / sampleBytes);
    for (std::size_t at = 0; at < data->size(); at += sampleBytes) {
        pcm.samples.push_back(DecodeSample(*data, at, *format));
    }
    return pcm;
}

PcmAudio ReadWavFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) Fail(file.string(), "cannot open the file");
    // Stream buffer iterators take every byte as it is, where formatted reading would skip
    // whitespace values. An empty file gives an empty vector, which DecodeWav refuses as too
    // short.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream),
                                          std::istreambuf_iterator<char>()};
    if (stream.bad()) Fail(file.string(), "cannot read the file");
    return DecodeWav(bytes, file.string());
}

} // namespace Engine
