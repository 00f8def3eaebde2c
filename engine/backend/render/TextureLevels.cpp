/*
 * Uploads a picture level by level, halving the pixels on the CPU between uploads, and then sets
 * the sampling state to match the levels made. It acts on the texture bound to GL_TEXTURE_2D,
 * which the caller must bind first.
 */
#include "engine/backend/render/TextureLevels.h"

#include <cstddef>

namespace Engine::Backend {
namespace {

std::vector<unsigned char> Halve(const std::vector<unsigned char>& pixels, glm::ivec2 size, int channels) {
    // An odd side rounds down: a width of 5 gives 2, and the last column is left out.
    const glm::ivec2 half = size / 2;
    std::vector<unsigned char> smaller(static_cast<std::size_t>(half.x * half.y * channels));
    const auto at = [&](int x, int y, int channel) {
        return static_cast<int>(pixels[static_cast<std::size_t>((y * size.x + x) * channels + channel)]);
    };
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            for (int channel = 0; channel < channels; ++channel) {
                const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                // Adding 2 rounds to nearest: a sum of 43 gives 11, not 10.
                smaller[static_cast<std::size_t>((y * half.x + x) * channels + channel)] =
                    static_cast<unsigned char>((sum + 2) / 4);
            }
        }
    }
    return smaller;
}

} // namespace

void UploadWithSmallerLevels(const TextureFormat& format, std::vector<unsigned char> pixels, glm::ivec2 size,
                             int smallestSide) {
    // Rows are tightly packed; the default alignment of 4 would expect padding after one-byte rows
    // of, say, 30 pixels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int level = 0;
    for (;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, format.internalFormat, size.x, size.y, 0, format.format,
                     GL_UNSIGNED_BYTE, pixels.data());
        // Leaves before `level` advances, so it names the last level uploaded: 64 by 16 with a
        // smallest side of 4 stops at 16 by 4, level 2.
        if (size.x <= smallestSide || size.y <= smallestSide) break;
        pixels = Halve(pixels, size, format.channels);
        size /= 2;
    }
    // Without this limit OpenGL expects levels down to 1 by 1 and treats the texture as incomplete
    // under mipmap filtering.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace Engine::Backend
