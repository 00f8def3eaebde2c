/*
 * Composes strings from the inside out: little-endian numbers make up a format body or sample
 * data, Chunk puts an id and size before it, and Riff wraps the chunks. Wav does it all for the
 * common case. Tests that need a fault call the inner helpers themselves and leave out, cut or
 * reorder parts.
 */
#pragma once
// Builds WAV files byte by byte, well-formed or broken on purpose.

#include "engine/core/BitCast.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fendra::Testing {

inline std::string Le16(std::uint16_t value) {
    return {static_cast<char>(value & 0xff), static_cast<char>(value >> 8)};
}

// Low half first: 8000 is 0x00001F40 and becomes the bytes 40 1F 00 00.
inline std::string Le32(std::uint32_t value) {
    return Le16(static_cast<std::uint16_t>(value & 0xffff)) + Le16(static_cast<std::uint16_t>(value >> 16));
}

// The defaults describe 16-bit mono PCM at 8000 Hz, so a test names only what differs. A block
// align of 0 means "compute it" and so cannot itself be written.
struct WavFormatFields {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 8000;
    std::uint16_t bitsPerSample = 16;
    // Computed from the others unless given.
    std::uint16_t blockAlign = 0;
};

inline std::string FmtBody(const WavFormatFields& format) {
    // Mono at 16 bits gives 1 * 16 / 8 = 2 bytes a frame, and 8000 * 2 = 16000 bytes a second.
    const std::uint16_t blockAlign =
        format.blockAlign != 0 ? format.blockAlign
                               : static_cast<std::uint16_t>(format.channels * format.bitsPerSample / 8);
    return Le16(format.tag) + Le16(format.channels) + Le32(format.sampleRate) +
           Le32(format.sampleRate * blockAlign) + Le16(blockAlign) + Le16(format.bitsPerSample);
}

// The extensible header, naming `subFormat` in its GUID.
inline std::string ExtensibleFmtBody(WavFormatFields format, std::uint16_t subFormat) {
    format.tag = 0xFFFE;
    // The length is given because the text begins with a zero byte, at which a plain C string
    // would end.
    const std::string guidTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    // 22 counts the bytes after that field: 2 + 4 + 2 + 14.
    return FmtBody(format) + Le16(22) + Le16(format.bitsPerSample) + Le32(0) + Le16(subFormat) + guidTail;
}

inline std::string Chunk(std::string_view id, std::string_view body) {
    std::string chunk = std::string(id) + Le32(static_cast<std::uint32_t>(body.size())) + std::string(body);
    // The pad byte keeps the next chunk on an even offset and is not counted in the size.
    if (body.size() % 2 == 1) chunk += '\0';
    return chunk;
}

inline std::string Riff(std::string_view chunks) {
    // The 4 is for the WAVE mark, which the RIFF size includes.
    return "RIFF" + Le32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + std::string(chunks);
}

inline std::string Wav(const WavFormatFields& format, std::string_view data) {
    return Riff(Chunk("fmt ", FmtBody(format)) + Chunk("data", data));
}

inline std::string Pcm16(std::initializer_list<std::int16_t> samples) {
    std::string bytes;
    // The cast keeps the bit pattern of negative samples: -7 becomes 0xFFF9, written F9 FF.
    for (const std::int16_t sample : samples) bytes += Le16(static_cast<std::uint16_t>(sample));
    return bytes;
}

inline std::string Float32(std::initializer_list<float> samples) {
    std::string bytes;
    for (const float sample : samples) bytes += Le32(Engine::BitCast<std::uint32_t>(sample));
    return bytes;
}

inline std::vector<std::uint8_t> AsBytes(std::string_view text) { return {text.begin(), text.end()}; }

} // namespace Fendra::Testing
