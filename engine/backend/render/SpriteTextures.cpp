/*
 * Builds a name-to-texture map in the constructor and answers lookups from it afterwards. Each
 * sprite name is resolved to a path, decoded to four-channel pixels, premultiplied and uploaded
 * with its smaller levels. A name whose file fails to decode goes into the broken set instead of
 * the map, so a lookup that returns 0 can be told apart from a misspelt name.
 */
#include "engine/backend/render/SpriteTextures.h"

#include "engine/assets/Resources.h"
#include "engine/backend/render/TextureLevels.h"
#include "engine/log/Debug.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <stb_image.h>
#include <vector>

namespace Engine::Backend {
namespace {

// The smallest copy an icon keeps; below it a picture is a few pixels of mush anyway.
constexpr int SmallestSide = 4;

struct DecodedPicture {
    glm::ivec2 size{0};
    std::vector<unsigned char> rgba;
};

// Straight alpha from the file, premultiplied here.
std::optional<DecodedPicture> Decode(const std::filesystem::path& file, std::string& error) {
    DecodedPicture picture;
    int channels = 0;
    // The final 4 has stb_image deliver RGBA whatever the file holds, so `channels`, the file's
    // own count, plays no part in the sizes below.
    unsigned char* pixels = stbi_load(file.c_str(), &picture.size.x, &picture.size.y, &channels, 4);
    if (!pixels) {
        error = file.string() + " cannot be decoded: " + stbi_failure_reason();
        return std::nullopt;
    }
    const std::size_t bytes =
        static_cast<std::size_t>(picture.size.x) * static_cast<std::size_t>(picture.size.y) * 4;
    picture.rgba.assign(pixels, pixels + bytes);
    stbi_image_free(pixels);
    for (std::size_t i = 0; i < bytes; i += 4) {
        const unsigned alpha = picture.rgba[i + 3];
        for (std::size_t channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to the nearest value: colour 201 at alpha 128 gives (25728 + 127)
            // / 255 = 101, where plain division gives 100.
            picture.rgba[i + channel] =
                static_cast<unsigned char>((picture.rgba[i + channel] * alpha + 127) / 255);
        }
    }
    return picture;
}

} // namespace

SpriteTextures::SpriteTextures() {
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& name : Resources::SpriteNames()) {
        const std::optional<std::filesystem::path> file = Resources::SpritePathOf(name);
        // A name without a path is in neither the map nor the broken set.
        if (!file) continue;
        std::string error;
        std::optional<DecodedPicture> picture = Decode(*file, error);
        if (!picture) {
            Debug::LogError("Sprites: " + error);
            _broken.insert(name);
            continue;
        }
        GlTexture texture;
        // The upload works on whichever texture is bound, so binding comes first.
        glBindTexture(GL_TEXTURE_2D, texture.Name());
        UploadWithSmallerLevels(Rgba, std::move(picture->rgba), picture->size, SmallestSide);
        _textures.emplace(name, std::move(texture));
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    _loadMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    char line[128];
    std::snprintf(line, sizeof line, "Sprites: %zu pictures decoded and uploaded in %.1f ms",
                  _textures.size(), _loadMilliseconds);
    Debug::Log(line);
}

GLuint SpriteTextures::Find(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? 0 : found->second.Name();
}

} // namespace Engine::Backend
