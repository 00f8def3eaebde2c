/*
 * Bakes fonts into a glyph bitmap and checks the quads that strings turn into. The fixture loads
 * the text face once for the suite; its tests read that shared atlas through Atlas() and Lay(), so
 * what the atlas remembers carries from test to test. Layout coordinates run upwards while bitmap
 * rows run down, which the position and uv checks take into account. Separate tests load the
 * bundled faces afresh, decode UTF-8 with no atlas at all, and feed the loader files it must
 * refuse.
 */
#include "engine/backend/render/TextAtlas.h"

#include "engine/backend/render/BundledFonts.h"
#include "engine/log/Debug.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace {

using Engine::FontFace;
using Engine::Backend::BundledFonts;
using Engine::Backend::DecodeUtf8;
using Engine::Backend::GlyphQuad;
using Engine::Backend::TextAtlas;
using ::testing::HasSubstr;

class TextAtlasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        loaded = std::make_unique<Engine::Backend::TextAtlasLoad>(
            TextAtlas::Load(BundledFonts()[static_cast<std::size_t>(FontFace::Text)]));
    }
    static void TearDownTestSuite() { loaded.reset(); }
    // A fatal failure in SetUp keeps the test body from running, so Atlas() is not dereferenced
    // when the load gave no atlas.
    void SetUp() override { ASSERT_TRUE(loaded->atlas) << loaded->error.value_or(""); }

    static const TextAtlas& Atlas() { return *loaded->atlas; }
    static std::vector<GlyphQuad> Lay(std::string_view text, float size, glm::vec2 min, glm::vec2 max,
                                      glm::vec2 alignment) {
        std::vector<GlyphQuad> quads;
        Atlas().Layout(text, size, min, max, alignment, quads);
        return quads;
    }

    static inline std::unique_ptr<Engine::Backend::TextAtlasLoad> loaded;
};

TEST_F(TextAtlasTest, TheBakedBitmapHoldsGlyphsAndEveryQuadPointsInsideIt) {
    const auto& bitmap = Atlas().Bitmap();
    // One byte of coverage to a pixel, so the byte count is width times height.
    ASSERT_EQ(bitmap.size(), static_cast<std::size_t>(Atlas().BitmapSize().x * Atlas().BitmapSize().y));
    EXPECT_GT(std::count_if(bitmap.begin(), bitmap.end(), [](unsigned char c) { return c > 128; }), 10000);
    for (const GlyphQuad& quad : Lay("Fendra 123 \"ok\" \u00ab\u00bb", 40, {0, 0}, {400, 50}, {0, 0})) {
        EXPECT_LT(quad.min.x, quad.max.x);
        EXPECT_LT(quad.min.y, quad.max.y);
        for (const glm::vec2 uv : {quad.uvTopLeft, quad.uvBottomRight}) {
            EXPECT_GE(uv.x, 0.0f);
            EXPECT_LE(uv.x, 1.0f);
            EXPECT_GE(uv.y, 0.0f);
            EXPECT_LE(uv.y, 1.0f);
        }
        EXPECT_LT(quad.uvTopLeft.y, quad.uvBottomRight.y) << "bitmap rows run down";
    }
}

TEST_F(TextAtlasTest, TextScalesWithItsSizeAndAlignsInItsRectangle) {
    EXPECT_GT(Atlas().LineWidth("WWWW", 40), Atlas().LineWidth("iiii", 40));
    EXPECT_NEAR(Atlas().LineWidth("Fendra", 80), 2.0f * Atlas().LineWidth("Fendra", 40), 1e-3f);
    EXPECT_EQ(Atlas().LineWidth("", 40), 0.0f);

    // With y running up, alignment {0, 0} is the bottom-left corner of this 200 by 100 rectangle,
    // {1, 1} the top-right and {0.5, 0.5} the middle.
    const glm::vec2 min(100, 100), max(300, 200);
    const auto left = Lay("Hit", 40, min, max, {0, 0});
    const auto right = Lay("Hit", 40, min, max, {1, 1});
    const auto centre = Lay("Hit", 40, min, max, {0.5f, 0.5f});
    ASSERT_EQ(left.size(), 3u);
    EXPECT_NEAR(left.front().min.x, min.x, 4.0f) << "starts at the left edge";
    EXPECT_NEAR(right.back().max.x, max.x, 4.0f) << "ends at the right edge";
    EXPECT_GE(left.front().min.y, min.y - 1.0f) << "sits on the bottom, descenders aside";
    EXPECT_LE(right.front().max.y, max.y + 1.0f) << "hangs from the top";
    // Moving from bottom to top alignment lifts the line by the height it leaves free: more than
    // 50 of the 100 at size 40.
    EXPECT_GT(right.front().min.y, left.front().min.y + 50.0f);
    const float middle = (centre.front().min.x + centre.back().max.x) / 2.0f;
    EXPECT_NEAR(middle, 200.0f, 4.0f);
}

TEST_F(TextAtlasTest, TextTooWideForItsRectangleIsSetSmallerToFitIt) {
    const float size = 60.0f;
    const float width = Atlas().LineWidth("A notice far too long", size);
    // The rectangle is half as wide as the longer line at size 60, so the text has to come out at
    // about size 30.
    const glm::vec2 min(100, 0), max(100 + width / 2.0f, 100);
    // The extremes start swapped, so the first quad replaces both of them.
    float left = max.x, right = min.x;
    for (const GlyphQuad& quad : Lay("A notice far too long\nfor its banner", size, min, max, {0.5f, 0.5f})) {
        left = std::min(left, quad.min.x);
        right = std::max(right, quad.max.x);
    }
    EXPECT_GE(left, min.x - 2.0f);
    EXPECT_LE(right, max.x + 2.0f);
    // The lower bound catches text shrunk further than it needs; the 8 units leave room for the
    // blank margins beside the outer glyphs.
    EXPECT_GT(right - left, width / 2.0f - 8.0f) << "as large as the rectangle lets it be";

    const auto height = [](const std::vector<GlyphQuad>& quads) {
        return quads.front().max.y - quads.front().min.y;
    };
    // A rectangle of no size sets no limit: text laid in it keeps its full size, which makes it
    // the reference here.
    EXPECT_FLOAT_EQ(height(Lay("fits", size, min, max, {0.5f, 0.5f})),
                    height(Lay("fits", size, {0, 0}, {0, 0}, {0, 0})))
        << "a text that fits keeps its size";
}

TEST_F(TextAtlasTest, LinesStackDownwardsAndUnknownCharactersShowAsQuestionMarks) {
    // Alignment y of 1 hangs the block from the top, so adding a second line must leave the first
    // where it was.
    const auto one = Lay("AB", 30, {0, 0}, {0, 0}, {0, 1});
    const auto two = Lay("AB\nAB", 30, {0, 0}, {0, 0}, {0, 1});
    // The line break gives no quad, so index 2 is the first glyph of the second line.
    ASSERT_EQ(two.size(), 4u);
    EXPECT_EQ(two[0].min, one[0].min) << "the first line stays at the top";
    EXPECT_NEAR(two[0].min.y - two[2].min.y, Atlas().LineHeight(30), 1e-3f);
    EXPECT_EQ(two[2].min.x, two[0].min.x);

    const auto unknown = Lay("\xe4\xb8\xad", 30, {0, 0}, {0, 0}, {0, 0}); // a CJK character
    const auto question = Lay("?", 30, {0, 0}, {0, 0}, {0, 0});
    // Three bytes make one character and so one question mark, not three.
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_EQ(unknown[0].uvTopLeft, question[0].uvTopLeft);
    EXPECT_TRUE(Lay(" ", 30, {0, 0}, {0, 0}, {0, 0}).empty()) << "spaces only move the pen";
    EXPECT_TRUE(Lay("A", 0, {0, 0}, {0, 0}, {0, 0}).empty());
}

TEST_F(TextAtlasTest, ACharacterTheFontLacksShowsAsAQuestionMarkAndIsLoggedOnce) {
    // The bundled faces hold only the characters the game's texts use.
    const auto question = Lay("?", 30, {0, 0}, {0, 0}, {0, 0});
    // The warning is remembered between Layout calls, so laying out this character on the shared
    // atlas earlier would leave nothing to capture. The sink has to exist before the first of the
    // two calls.
    Engine::CaptureLogSink log;
    const auto first = Lay("caf\u00e9", 30, {0, 0}, {0, 0}, {0, 0});
    // With the one in the call before, this makes three uses of the missing character, for which a
    // single warning is expected.
    const auto again = Lay("\u00e9t\u00e9", 30, {0, 0}, {0, 0}, {0, 0});
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[3].uvTopLeft, question[0].uvTopLeft);
    EXPECT_EQ(again[2].uvTopLeft, question[0].uvTopLeft);
    ASSERT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("U+00E9"));
    EXPECT_THAT(log.Lines()[0].text,
                HasSubstr(BundledFonts()[static_cast<std::size_t>(FontFace::Text)].string()));
}

// The display face's outlines are CFF, the text face's TrueType; both must bake with their kerning,
// which cutting the fonts down keeps.
TEST(BundledFaces, EachFaceBakesInkedGlyphsAndKernsItsPairs) {
    for (const auto& file : BundledFonts()) {
        const auto loaded = TextAtlas::Load(file);
        ASSERT_TRUE(loaded.atlas) << loaded.error.value_or("");
        const TextAtlas& atlas = *loaded.atlas;
        const auto& bitmap = atlas.Bitmap();
        EXPECT_GT(std::count_if(bitmap.begin(), bitmap.end(), [](unsigned char c) { return c > 128; }), 10000)
            << file;
        // Without kerning the pair would be exactly as wide as its two letters.
        EXPECT_LT(atlas.LineWidth("AV", 100), atlas.LineWidth("A", 100) + atlas.LineWidth("V", 100)) << file;
        EXPECT_LE(atlas.BitmapSize().y, atlas.BitmapSize().x / 2)
            << file << ": rows below the glyphs are cut";
        // 32 is 2 to the fifth, so the height halves five times without a remainder: 96 gives 48,
        // 24, 12, 6 and 3.
        EXPECT_EQ(atlas.BitmapSize().y % 32, 0) << file << ": its smaller copies halve exactly";
        std::vector<GlyphQuad> quads;
        atlas.Layout("\u00ab Dodge! \u00bb", 40, {0, 0}, {0, 0}, {0, 0}, quads);
        std::vector<GlyphQuad> question;
        atlas.Layout("?", 40, {0, 0}, {0, 0}, {0, 0}, question);
        // Two guillemets, five letters and the exclamation mark; the two spaces give no quads. A
        // missing guillemet would still count, as a question mark, hence the uv comparison.
        ASSERT_EQ(quads.size(), 8u) << file;
        EXPECT_NE(quads.front().uvTopLeft, question[0].uvTopLeft) << file << " has the game's guillemets";
    }
}

TEST(TextAtlasDecoding, Utf8DecodesAndMalformedBytesBecomeReplacementCharacters) {
    // One, two, three and four bytes long, in that order.
    EXPECT_EQ(DecodeUtf8("Aé€𝄞"), U"Aé€𝄞");
    // The byte ff occurs nowhere in UTF-8. It costs one replacement, and decoding picks up again
    // at the next byte.
    EXPECT_EQ(DecodeUtf8("a\xffz"), U"a\uFFFDz");
    EXPECT_EQ(DecodeUtf8("\xc3"), U"\uFFFD") << "cut short";
    // Taken at face value these bytes give 0x2f, a slash, which has a one-byte form. Each rejected
    // byte is replaced by itself.
    EXPECT_EQ(DecodeUtf8("\xc0\xaf"), U"\uFFFD\uFFFD") << "overlong";
    // The three bytes would spell U+D800.
    EXPECT_EQ(DecodeUtf8("\xed\xa0\x80"), U"\uFFFD\uFFFD\uFFFD") << "a surrogate";
}

TEST(TextAtlasLoading, AMissingOrBrokenFontIsAnErrorNamingTheFile) {
    Fendra::Testing::TempFolder folder;
    const auto missing = TextAtlas::Load(folder / "absent.ttf");
    EXPECT_FALSE(missing.atlas);
    EXPECT_THAT(missing.error.value_or(""), HasSubstr((folder / "absent.ttf").string()));
    const auto broken = TextAtlas::Load(folder.Write("broken.ttf", "not a font at all"));
    EXPECT_FALSE(broken.atlas);
    EXPECT_THAT(broken.error.value_or(""), HasSubstr("broken.ttf"));
    const auto empty = TextAtlas::Load(folder.Write("empty.ttf", ""));
    EXPECT_FALSE(empty.atlas);
}

} // namespace
