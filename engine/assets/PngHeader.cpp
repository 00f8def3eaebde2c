#include "engine/assets/PngHeader.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace Engine {
namespace {

// The signature, then the first chunk, which must be the header: its length (13), "IHDR", then the
// width and height as big-endian 32-bit numbers.
constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view HeaderChunk = std::string_view("\0\0\0\x0dIHDR", 8);
constexpr std::size_t BytesNeeded = 24;
// Larger than any texture a phone can hold; a bigger number is a damaged file.
constexpr std::uint32_t LargestSide = 1u << 16;

std::uint32_t BigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

} // namespace

PngSizeResult ReadPngSize(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return {std::nullopt, "cannot open the picture " + file.string()};
    std::array<unsigned char, BytesNeeded> bytes{};
    stream.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
    const std::string_view start(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (static_cast<std::size_t>(stream.gcount()) < bytes.size() || !start.starts_with(Signature) ||
        start.substr(Signature.size(), HeaderChunk.size()) != HeaderChunk) {
        return {std::nullopt, file.string() + " is not a PNG picture"};
    }
    const std::uint32_t width = BigEndian(bytes.data() + 16);
    const std::uint32_t height = BigEndian(bytes.data() + 20);
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide) {
        return {std::nullopt, file.string() + ": the PNG header gives an impossible size, " +
                                  std::to_string(width) + "x" + std::to_string(height)};
    }
    return {glm::ivec2(static_cast<int>(width), static_cast<int>(height)), std::nullopt};
}

} // namespace Engine
