#pragma once
// The size of a PNG picture, read from the header at the start of its file without decoding it, so
// that the core can size interface elements to their pictures without a graphics library.

#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace Engine {

struct PngSizeResult {
    std::optional<glm::ivec2> size;
    // Set, naming the file, when it cannot be read or is not a PNG picture.
    std::optional<std::string> error;
};

PngSizeResult ReadPngSize(const std::filesystem::path& file);

} // namespace Engine
