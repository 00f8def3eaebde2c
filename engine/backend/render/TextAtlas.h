#pragma once
// A font baked once into a coverage bitmap (one byte a pixel), with the layout of text in it: lines,
// kerning, alignment in a rectangle, any size scaled from the baked one. The characters of Latin-1 and
// a few punctuation marks that the font has are baked; any other character shows as '?', and the
// first time each one is laid out the log names it and the font.

#include "engine/backend/BackendFwd.h"

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine::Backend {

struct TextAtlasLoad {
    std::unique_ptr<TextAtlas> atlas;
    // What went wrong, naming the file, when the font could not be used.
    std::optional<std::string> error;
};

// One character's rectangle on the screen (pixels, y up) and in the bitmap (0 to 1, v down).
struct GlyphQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvTopLeft{0.0f};
    glm::vec2 uvBottomRight{0.0f};
};

class TextAtlas {
public:
    static constexpr float BakedSize = 64.0f;

    static TextAtlasLoad Load(const std::filesystem::path& fontFile);
    ~TextAtlas();
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;

    glm::ivec2 BitmapSize() const { return _bitmapSize; }
    // Rows from the top.
    const std::vector<unsigned char>& Bitmap() const { return _bitmap; }

    // `fontSize` is the height from the lowest descender to the highest ascender, in pixels.
    float LineHeight(float fontSize) const;
    float LineWidth(std::string_view line, float fontSize) const;
    // Appends the quads of `text` (UTF-8, lines split at '\n') placed in the rectangle: `alignment`
    // 0 puts the block of lines at the left or bottom, 0.5 in the middle, 1 at the right or top. Text
    // wider than the rectangle is set smaller, so that its widest line fits.
    void Layout(std::string_view text, float fontSize, glm::vec2 rectMin, glm::vec2 rectMax,
                glm::vec2 alignment, std::vector<GlyphQuad>& quads) const;

private:
    struct Glyph {
        // Offsets from the pen on the baseline, in baked pixels with y down, as the bitmap has it.
        glm::vec2 offsetMin{0.0f};
        glm::vec2 offsetMax{0.0f};
        glm::vec2 uvTopLeft{0.0f};
        glm::vec2 uvBottomRight{0.0f};
        float advance = 0.0f;
    };
    struct Font;

    TextAtlas();
    // The glyph of a character the atlas has not baked is the fallback's; `report` names the
    // character on the log, once.
    const Glyph& Find(char32_t codepoint, bool report = false) const;
    float Kerning(char32_t left, char32_t right) const;

    std::unique_ptr<Font> _font;
    std::string _fontName;
    glm::ivec2 _bitmapSize{0};
    std::vector<unsigned char> _bitmap;
    std::unordered_map<char32_t, Glyph> _glyphs;
    // Baked pixels per font unit, and the font's vertical metrics in baked pixels.
    float _scale = 0.0f;
    float _ascent = 0.0f;
    float _lineGap = 0.0f;
    mutable std::set<char32_t> _reportedMissing;
};

// Decodes UTF-8, one code point per character; a malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

} // namespace Engine::Backend
