#pragma once
// What the window shows, read back from the framebuffer, and saved as a PNG file.

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Backend {

// RGB, three bytes a pixel, rows from the top as image files have them.
struct Image {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgb;

    // x from the left, y from the bottom, like screen positions.
    glm::u8vec3 At(int x, int y) const;
};

// The frame drawn so far and not yet presented (read it before swapping the buffers).
Image CaptureFrame(glm::ivec2 size);

// The error names the file.
std::optional<std::string> SavePng(const Image& image, const std::filesystem::path& file);

} // namespace Engine::Backend
