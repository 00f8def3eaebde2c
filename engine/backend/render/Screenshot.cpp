/*
 * Reads the framebuffer back as tightly packed RGB, turning the rows from OpenGL's bottom-up order
 * to the top-down order that the PNG writer takes.
 */
#include "engine/backend/render/Screenshot.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <glm/common.hpp>
#include <stb_image_write.h>

namespace Engine::Backend {

glm::u8vec3 Image::At(int x, int y) const {
    // In an image 4 wide and 3 high, At(1, 0) lies in the last stored row: (3 - 1 - 0) * 4 + 1 is
    // pixel 9, so bytes 27 to 29. Keep x within the width, as at() checks only against the whole
    // buffer.
    const std::size_t index = (static_cast<std::size_t>(size.y - 1 - y) * static_cast<std::size_t>(size.x) +
                               static_cast<std::size_t>(x)) *
                              3;
    return {rgb.at(index), rgb.at(index + 1), rgb.at(index + 2)};
}

Image CaptureFrame(glm::ivec2 size) {
    Image image;
    // A negative size would become a huge unsigned count below; clamped to zero it gives an empty
    // image, which SavePng refuses.
    image.size = glm::max(size, glm::ivec2(0));
    const auto width = static_cast<std::size_t>(image.size.x);
    const auto height = static_cast<std::size_t>(image.size.y);
    // RGBA is the one format every OpenGL ES implementation reads back.
    std::vector<std::uint8_t> rgba(width * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    image.rgb.resize(width * height * 3);
    // OpenGL's rows start at the bottom.
    for (std::size_t row = 0; row < height; ++row) {
        const std::uint8_t* from = rgba.data() + (height - 1 - row) * width * 4;
        std::uint8_t* to = image.rgb.data() + row * width * 3;
        for (std::size_t x = 0; x < width; ++x) std::copy_n(from + x * 4, 3, to + x * 3);
    }
    return image;
}

std::optional<std::string> SavePng(const Image& image, const std::filesystem::path& file) {
    if (image.size.x <= 0 || image.size.y <= 0) return "nothing to save in " + file.string();
    if (!stbi_write_png(file.c_str(), image.size.x, image.size.y, 3, image.rgb.data(), image.size.x * 3)) {
        return "the screenshot could not be written to " + file.string();
    }
    return std::nullopt;
}

} // namespace Engine::Backend
