#pragma once
// Uploads a bitmap into the bound 2D texture with its smaller copies, each the one before halved by
// averaging two by two blocks, and sets trilinear filtering with clamped edges. The copies are made on
// the CPU because glGenerateMipmap costs a software rasteriser a tenth of a second or more.

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>
#include <vector>

namespace Engine::Backend {

struct TextureFormat {
    GLint internalFormat;
    GLenum format;
    int channels;
};

inline constexpr TextureFormat SingleChannel{GL_R8, GL_RED, 1};
inline constexpr TextureFormat Rgba{GL_RGBA8, GL_RGBA, 4};

// Halving stops once a side is at most `smallestSide` pixels.
void UploadWithSmallerLevels(const TextureFormat& format, std::vector<unsigned char> pixels, glm::ivec2 size,
                             int smallestSide);

} // namespace Engine::Backend
