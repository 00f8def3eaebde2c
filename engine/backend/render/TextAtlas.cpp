/*
 * Turns a font file into a glyph bitmap with metrics, then turns strings into textured quads.
 * Loading reads the file, picks the characters the font has, packs them at one baked size, trims
 * the bitmap and records each glyph's offsets, texture coordinates and advance. Layout splits text
 * into lines, measures them, settles the final size and walks a pen along each baseline, looking
 * up glyphs by decoded code point. Measurements are held in baked pixels and scaled by font size
 * over baked size. After loading, only the set of already reported characters changes.
 */
#include "engine/backend/render/TextAtlas.h"

#include "engine/log/Debug.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stb_truetype.h>

namespace Engine::Backend {
namespace {

constexpr glm::ivec2 FirstBitmapSize{1024, 1024};
// Room between glyphs, so that the smaller copies of the bitmap do not blend neighbours together.
constexpr int Padding = 4;
constexpr char32_t Fallback = U'?';
// Curly quotes, dashes, the ellipsis, the bullet and the euro sign, beyond Latin-1.
constexpr std::array<int, 9> Punctuation{0x2013, 0x2014, 0x2018, 0x2019, 0x201C,
                                         0x201D, 0x2022, 0x2026, 0x20AC};

} // namespace

// `info` points into `data` once the font is initialised, so the bytes must stay unchanged and
// live as long as it does; kerning still reads them long after the bake.
struct TextAtlas::Font {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

TextAtlas::TextAtlas() : _font(std::make_unique<Font>()) {}
// Defined here because destroying the unique_ptr needs the complete Font type, which the header
// only declares.
TextAtlas::~TextAtlas() = default;

TextAtlasLoad TextAtlas::Load(const std::filesystem::path& fontFile) {
    const std::string name = fontFile.string();
    std::ifstream in(fontFile, std::ios::binary);
    if (!in) return {nullptr, "the font " + name + " could not be opened"};
    std::unique_ptr<TextAtlas> atlas(new TextAtlas());
    atlas->_fontName = name;
    atlas->_font->data.assign(std::istreambuf_iterator<char>(in), {});
    const unsigned char* data = atlas->_font->data.data();
    // An empty file gets -1 without stb_truetype reading a byte. Index 0 picks the first font when
    // the file is a collection.
    const int offset = atlas->_font->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&atlas->_font->info, data, offset)) {
        return {nullptr, "the font " + name + " is not a TrueType or OpenType font"};
    }

    atlas->_bitmapSize = FirstBitmapSize;
    atlas->_bitmap.assign(static_cast<std::size_t>(FirstBitmapSize.x * FirstBitmapSize.y), 0);
    std::vector<int> candidates;
    for (int c = 0x20; c <= 0x7E; ++c) candidates.push_back(c);
    for (int c = 0xA0; c <= 0xFF; ++c) candidates.push_back(c);
    candidates.insert(candidates.end(), Punctuation.begin(), Punctuation.end());
    // A font cut down to the game's characters has no glyph for the rest; baking them would bake the
    // font's empty "missing" glyph in their place.
    std::vector<int> codepoints;
    for (const int c : candidates) {
        // Glyph index 0 is stb_truetype's answer for a character the font lacks. The space is kept
        // without asking.
        if (c == ' ' || stbtt_FindGlyphIndex(&atlas->_font->info, c) != 0) codepoints.push_back(c);
    }
    // Find ends in `_glyphs.at(Fallback)`, which throws if the entry is absent, so a font without
    // '?' is refused here.
    if (stbtt_FindGlyphIndex(&atlas->_font->info, static_cast<int>(Fallback)) == 0) {
        return {nullptr, "the font " + name + " has no '?' to show unknown characters with"};
    }
    // Runs parallel to `codepoints`: entry i describes the glyph of code point i, which the loop
    // filling `_glyphs` relies on.
    std::vector<stbtt_packedchar> packed(codepoints.size());
    stbtt_pack_range range{};
    range.font_size = BakedSize;
    range.array_of_unicode_codepoints = codepoints.data();
    range.num_chars = static_cast<int>(codepoints.size());
    range.chardata_for_range = packed.data();

    stbtt_pack_context context;
    if (!stbtt_PackBegin(&context, atlas->_bitmap.data(), FirstBitmapSize.x, FirstBitmapSize.y, 0, Padding,
                         nullptr)) {
        return {nullptr, "the font " + name + " could not be baked"};
    }
    // The result is kept until after PackEnd, so that the packer's memory is released when the
    // glyphs do not fit, too.
    const bool fitted = stbtt_PackFontRanges(&context, data, 0, &range, 1) != 0;
    stbtt_PackEnd(&context);
    if (!fitted) return {nullptr, "the glyphs of " + name + " do not fit the text bitmap"};

    // The packer fills the bitmap from the top; the rows below the lowest glyph are cut off, so that a
    // font cut down to a few characters costs memory for those alone, here and in the texture.
    // A whole number of 32-row bands halves exactly down to the texture's smallest copy.
    int usedRows = 0;
    for (const stbtt_packedchar& glyph : packed) usedRows = std::max(usedRows, static_cast<int>(glyph.y1));
    constexpr int Band = 32;
    // Rounds up to a whole band after adding the padding: 300 used rows give (300 + 4 + 31) / 32 *
    // 32 = 320.
    atlas->_bitmapSize.y = std::min(FirstBitmapSize.y, (usedRows + Padding + Band - 1) / Band * Band);
    // The width stays the same, so shortening the vector drops bottom rows without moving the
    // others.
    atlas->_bitmap.resize(static_cast<std::size_t>(atlas->_bitmapSize.x * atlas->_bitmapSize.y));
    atlas->_bitmap.shrink_to_fit();

    // Taken after the trim: texture coordinates are fractions of the final height, and dividing by
    // the first height would make glyphs sample the wrong rows.
    const glm::vec2 size(atlas->_bitmapSize);
    for (std::size_t i = 0; i < codepoints.size(); ++i) {
        const stbtt_packedchar& glyph = packed[i];
        atlas->_glyphs[static_cast<char32_t>(codepoints[i])] = {
            {glyph.xoff, glyph.yoff},
            {glyph.xoff2, glyph.yoff2},
            glm::vec2(glyph.x0, glyph.y0) / size,
            glm::vec2(glyph.x1, glyph.y1) / size,
            glyph.xadvance,
        };
    }
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&atlas->_font->info, &ascent, &descent, &lineGap);
    atlas->_scale = stbtt_ScaleForPixelHeight(&atlas->_font->info, BakedSize);
    atlas->_ascent = static_cast<float>(ascent) * atlas->_scale;
    atlas->_lineGap = static_cast<float>(lineGap) * atlas->_scale;
    return {std::move(atlas), std::nullopt};
}

const TextAtlas::Glyph& TextAtlas::Find(char32_t codepoint, bool report) const {
    const auto found = _glyphs.find(codepoint);
    if (found != _glyphs.end()) return found->second;
    // `insert` reports true only for a character not yet in the set, which limits the warning to
    // one per character and atlas.
    if (report && _reportedMissing.insert(codepoint).second) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codepoint));
        Debug::LogWarning("Text: the font " + _fontName + " has no " + code + "; it shows as '?'");
    }
    return _glyphs.at(Fallback);
}

float TextAtlas::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&_font->info, static_cast<int>(left), static_cast<int>(right))) *
           _scale;
}

// The baked size plus the font's line gap, scaled: with a gap of 6.4 baked pixels, size 20 gives
// 20 * 70.4 / 64 = 22.
float TextAtlas::LineHeight(float fontSize) const { return fontSize * (BakedSize + _lineGap) / BakedSize; }

// Adds advances and the kerning between neighbours in baked pixels and scales once at the end, so
// the width is proportional to `fontSize`. Missing characters are measured as '?' without a
// warning.
float TextAtlas::LineWidth(std::string_view line, float fontSize) const {
    const std::u32string codepoints = DecodeUtf8(line);
    float width = 0.0f;
    for (std::size_t i = 0; i < codepoints.size(); ++i) {
        width += Find(codepoints[i]).advance;
        if (i + 1 < codepoints.size()) width += Kerning(codepoints[i], codepoints[i + 1]);
    }
    return width * fontSize / BakedSize;
}

void TextAtlas::Layout(std::string_view text, float fontSize, glm::vec2 rectMin, glm::vec2 rectMax,
                       glm::vec2 alignment, std::vector<GlyphQuad>& quads) const {
    if (fontSize <= 0.0f || text.empty()) return;
    std::vector<std::string_view> lines;
    // Empty lines are kept, including one after a final newline: "a\n" gives "a" and "", which
    // still takes up height.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    float widest = 0.0f;
    for (const std::string_view line : lines) widest = std::max(widest, LineWidth(line, fontSize));
    const float room = rectMax.x - rectMin.x;
    // One multiplication is enough because widths grow in proportion to the size: 300 pixels at
    // size 30 in a room of 200 becomes size 20. It must precede the scale and heights below, which
    // derive from the size. A rectangle without positive width leaves the size alone.
    if (widest > room && room > 0.0f) fontSize *= room / widest;
    const float scale = fontSize / BakedSize;
    const float lineHeight = LineHeight(fontSize);
    // The line gap counts between lines only: three lines of size 20 with line height 22 take 20 +
    // 2 * 22 = 64.
    const float blockHeight = fontSize + lineHeight * static_cast<float>(lines.size() - 1);
    const float blockBottom = rectMin.y + (rectMax.y - rectMin.y - blockHeight) * alignment.y;
    // With y up, the first line sits at the block's top, its baseline one ascent lower; later
    // lines step down from there.
    float baseline = blockBottom + blockHeight - _ascent * scale;

    for (const std::string_view line : lines) {
        const std::u32string codepoints = DecodeUtf8(line);
        // Each line is aligned by its own width, so centred lines of different lengths are centred
        // separately.
        float pen = rectMin.x + (rectMax.x - rectMin.x - LineWidth(line, fontSize)) * alignment.x;
        for (std::size_t i = 0; i < codepoints.size(); ++i) {
            const Glyph& glyph = Find(codepoints[i], true);
            // Glyphs without width, such as a space, move the pen but add no quad.
            if (glyph.offsetMax.x > glyph.offsetMin.x) {
                // Glyph offsets run y down and the screen y up, so the glyph's lower edge,
                // `offsetMax.y`, becomes the quad's minimum.
                quads.push_back({{pen + glyph.offsetMin.x * scale, baseline - glyph.offsetMax.y * scale},
                                 {pen + glyph.offsetMax.x * scale, baseline - glyph.offsetMin.y * scale},
                                 glyph.uvTopLeft,
                                 glyph.uvBottomRight});
            }
            pen += glyph.advance * scale;
            if (i + 1 < codepoints.size()) pen += Kerning(codepoints[i], codepoints[i + 1]) * scale;
        }
        baseline -= lineHeight;
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // Keeps the lead byte's payload, to which each continuation byte adds six bits: E2 82 AC
        // goes 0x2, 0x82, 0x20AC.
        char32_t codepoint = length == 1   ? lead
                             : length == 2 ? lead & 0x1F
                             : length == 3 ? lead & 0x0F
                                           : lead & 0x07;
        // The length is checked against the end of the text before any continuation byte is read.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are malformed too.
        constexpr std::array<char32_t, 5> Smallest{0, 0, 0x80, 0x800, 0x10000};
        // C0 80, for example, decodes to 0, below the two-byte minimum of 0x80, and is rejected.
        if (valid && (codepoint < Smallest[static_cast<std::size_t>(length)] || codepoint > 0x10FFFF ||
                      (codepoint >= 0xD800 && codepoint <= 0xDFFF))) {
            valid = false;
        }
        decoded.push_back(valid ? codepoint : U'\uFFFD');
        // A malformed sequence skips one byte only, so valid text after it survives: E2 82 41
        // gives two U+FFFD and then 'A'.
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return decoded;
}

} // namespace Engine::Backend
