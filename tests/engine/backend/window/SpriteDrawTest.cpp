// Pictures on the screen: the game's own sprites drawn through the canvas pass, read back pixel by
// pixel. FENDRA_SCREENSHOT_DIR, when set, receives the test canvas that shows every picture.

#include "engine/assets/Resources.h"
#include "engine/backend/render/SpriteTextures.h"
#include "engine/log/Debug.h"
#include "tests/engine/backend/window/WindowTestSupport.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <stb_image_write.h>

namespace {

using Engine::CanvasDrawItem;
using Engine::ImageFillMethod;
using Engine::Backend::Image;
using ::testing::HasSubstr;

// Draws lists of canvas items in a test window and compares single pixels with the expected
// colours. Picture and Filled build the items, the fixture's Draw turns a list into an image, and
// Background gives the colour of an empty frame to compare clear areas with. Later tests turn to
// failures, a name without a sprite and a file that cannot be decoded, and read the captured log
// as well as the result. The last test draws the whole sprite set in groups and joins the frames
// into one sheet. Image coordinates start at the bottom left.
constexpr glm::u8vec3 White{255, 255, 255};
constexpr glm::u8vec3 Red{255, 0, 0};

// Makes a square item with its pivot in the middle: a min of {0, 160} and a side of 128 give a max
// of {128, 288} and a pivot of {64, 224}. The default white tint leaves the picture's own colours
// as they are.
CanvasDrawItem Picture(std::string_view sprite, glm::vec2 min, float side,
                       glm::vec4 color = glm::vec4(1.0f)) {
    CanvasDrawItem item;
    item.min = min;
    item.max = min + glm::vec2(side);
    item.pivot = min + glm::vec2(side / 2.0f);
    item.color = color;
    item.sprite = sprite;
    return item;
}

// Takes the item by value, so the caller's item keeps its fill and calls can be nested around
// Picture.
CanvasDrawItem Filled(CanvasDrawItem item, ImageFillMethod method, float amount) {
    item.fillMethod = method;
    item.fillAmount = amount;
    return item;
}

class SpriteDrawTest : public Fendra::Testing::WindowFixture {
protected:
    // Draws an empty frame to learn the clear colour, so the tests need not repeat its value.
    glm::u8vec3 Background() { return Draw({}).At(0, 0); }
};

// Icon_Pause is two white bars, each 28 of its 128 pixels wide with a 12-pixel gap between them.
TEST_F(SpriteDrawTest, APictureIsTintedFilledAndFadedLikeTheBuiltInShapes) {
    const glm::u8vec3 background = Background();
    const Image image =
        Draw({}, {Picture("Icon_Pause", {0, 0}, 128), Picture("Icon_Pause", {128, 0}, 128, {1, 0, 0, 1}),
                  Picture("Icon_Pause", {0, 160}, 128, {1, 1, 1, 0.5f}),
                  Filled(Picture("Icon_Pause", {128, 160}, 128), ImageFillMethod::Horizontal, 0.5f)});
    // At a side of 128 one picture pixel is one screen pixel. The bars and gap take 28 + 12 + 28 =
    // 68, which leaves margins of 30, so the bars start at 30 and 70 and their middles are at 44
    // and 84.
    EXPECT_EQ(image.At(44, 64), White) << "the left bar";
    EXPECT_EQ(image.At(84, 64), White) << "the right bar";
    EXPECT_EQ(image.At(64, 64), background) << "the gap between them is clear";
    EXPECT_EQ(image.At(44, 4), background) << "and so is the margin below";
    EXPECT_EQ(image.At(128 + 44, 64), Red) << "tinted red";
    const glm::u8vec3 faded = image.At(44, 160 + 64);
    EXPECT_NEAR(faded.r, (255 + background.r) / 2, 2) << "half faded";
    EXPECT_NEAR(faded.b, (255 + background.b) / 2, 2);
    // Half of 128 is 64, so the fill keeps the bar at 44 and cuts off the one at 84.
    EXPECT_EQ(image.At(128 + 44, 160 + 64), White) << "the filled half";
    EXPECT_EQ(image.At(128 + 84, 160 + 64), background) << "the unfilled half";
}

TEST_F(SpriteDrawTest, PicturesKeepTheirColoursAndTheDrawListsOrderAcrossTextures) {
    CanvasDrawItem cover;
    cover.min = {0, 0};
    // Reaches only to x = 64, so it hides the left bar and leaves the right one to show the
    // picture beneath.
    cover.max = {64, 128};
    cover.color = {0, 0, 1, 1};
    // The list goes from one texture to a plain rectangle, to a second texture and back to the
    // first. Grouping the items by texture would break the order, and a stale texture binding
    // would show in the last picture.
    const Image image =
        Draw({}, {Picture("Icon_Pause", {0, 0}, 128), cover, Picture("Icon_Health", {0, 160}, 128),
                  Picture("Icon_Pause", {128, 0}, 128)});
    EXPECT_EQ(image.At(44, 64), glm::u8vec3(0, 0, 255)) << "the rectangle drawn after the picture covers it";
    EXPECT_EQ(image.At(84, 64), White);
    const glm::u8vec3 heart = image.At(64, 160 + 64);
    EXPECT_GT(heart.r, heart.g + 80) << "the heart is red without a tint";
    EXPECT_EQ(image.At(128 + 44, 64), White) << "the same texture again after another";
}

TEST_F(SpriteDrawTest, ANameThatIsNoSpriteIsReportedOnceAndDrawnAsAPlainRectangle) {
    // In place before the first draw, which is the one expected to report the missing name.
    Engine::CaptureLogSink log;
    const std::vector<CanvasDrawItem> items{Picture("Icon_Nope", {0, 0}, 40, {1, 0, 0, 1})};
    // Drawn twice with the same items, so that the single error counted below proves the second
    // draw stays silent.
    Draw({}, items);
    const Image image = Draw({}, items);
    EXPECT_EQ(image.At(20, 20), Red);
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_THAT(log.Lines().back().text, HasSubstr("no sprite \"Icon_Nope\""));
    EXPECT_THAT(log.Lines().back().text, HasSubstr("Icon_Nope.png"));
}

TEST_F(SpriteDrawTest, APictureThatCannotBeDecodedIsNamedAndLeftOut) {
    Fendra::Testing::TempFolder assets;
    // Four by four pixels of four bytes each. Only the first pixel is given; the language sets the
    // remaining bytes to zero.
    const unsigned char red[4 * 4 * 4] = {255, 0, 0, 255};
    std::filesystem::create_directories(assets / "sprites");
    // The last argument is the length of a row in bytes: 4 pixels of 4 bytes are 16.
    ASSERT_TRUE(stbi_write_png((assets / "sprites" / "Good.png").c_str(), 4, 4, 4, red, 16));
    // Starts with the PNG signature but has no image data, so it looks like a picture and fails
    // only when decoded.
    assets.Write("sprites/Bad.png", "\x89PNG\r\n\x1a\n but nothing after");
    const std::filesystem::path previousRoot = Engine::Resources::Root();
    Engine::Resources::SetRoot(assets.Path());
    Engine::CaptureLogSink log;
    const Engine::Backend::SpriteTextures sprites;
    // Put back at once, before any expectation, so that a failed assertion cannot leave later
    // tests with the temporary folder as their root.
    Engine::Resources::SetRoot(previousRoot);

    EXPECT_EQ(sprites.Count(), 1u);
    EXPECT_NE(sprites.Find("Good"), 0u);
    // Zero is never the name of an OpenGL texture object, so it can stand for no texture.
    EXPECT_EQ(sprites.Find("Bad"), 0u);
    EXPECT_TRUE(sprites.IsBroken("Bad"));
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_THAT(log.Lines().front().text,
                HasSubstr((assets / "sprites" / "Bad.png").string() + " cannot be decoded"));
    // The summary counts only the good picture and comes after the error, so one broken file does
    // not stop the loading.
    EXPECT_THAT(log.Lines().back().text, HasSubstr("Sprites: 1 pictures decoded and uploaded in "));
}

// Every picture in a row of four: as drawn, tinted orange, filled 60% around, faded to 40%; rows over
// the dark background and a light panel by turns. Five pictures fit a frame of the test window.
TEST_F(SpriteDrawTest, EveryPictureShowsOnTheTestCanvas) {
    const std::vector<std::string> names = Engine::Resources::SpriteNames();
    ASSERT_GE(names.size(), 10u);
    constexpr int Cell = 60;
    constexpr std::size_t Rows = 5;
    const glm::ivec2 size = window->DrawableSize();
    ASSERT_GE(size.x, 4 * Cell);
    ASSERT_GE(size.y, static_cast<int>(Rows) * Cell);
    // Rows count from the top while y counts from the bottom. In a window 320 high, row 0 starts
    // at y = 260 and row 4 at y = 20.
    const auto cellOf = [&](std::size_t row, int variant) {
        return glm::ivec2(variant * Cell, size.y - static_cast<int>(row + 1) * Cell);
    };

    Image sheet;
    for (std::size_t first = 0; first < names.size(); first += Rows) {
        std::vector<CanvasDrawItem> items;
        // The second condition ends the last group early when the number of names is not a
        // multiple of five.
        for (std::size_t row = 0; row < Rows && first + row < names.size(); ++row) {
            const glm::vec2 corner(cellOf(row, 0));
            if (row % 2 == 1) {
                CanvasDrawItem panel;
                panel.min = corner;
                panel.max = corner + glm::vec2(4 * Cell, Cell);
                panel.color = {0.55f, 0.78f, 0.98f, 1};
                // Added before the row's pictures, because later items cover earlier ones.
                items.push_back(panel);
            }
            const std::string_view name = names[first + row];
            // Four pixels in from the corner, with a side of 60 - 8 = 52, which leaves a clear
            // margin of four all round.
            const auto at = [&](int variant) { return glm::vec2(cellOf(row, variant)) + 4.0f; };
            items.push_back(Picture(name, at(0), Cell - 8));
            items.push_back(Picture(name, at(1), Cell - 8, {1.0f, 0.55f, 0.1f, 1}));
            items.push_back(Filled(Picture(name, at(2), Cell - 8), ImageFillMethod::Radial360, 0.6f));
            items.push_back(Picture(name, at(3), Cell - 8, {1, 1, 1, 0.4f}));
        }
        const Image image = Draw({}, items);
        for (std::size_t row = 0; row < Rows && first + row < names.size(); ++row) {
            SCOPED_TRACE(names[first + row]);
            for (int variant = 0; variant < 4; ++variant) {
                const glm::ivec2 corner = cellOf(row, variant);
                // One pixel in from the corner lies within the margin, so it shows what is behind
                // the picture, be it background or panel.
                const glm::u8vec3 empty = image.At(corner.x + 1, corner.y + 1);
                int ink = 0;
                for (int y = 0; y < Cell; ++y) {
                    for (int x = 0; x < Cell; ++x) ink += image.At(corner.x + x, corner.y + y) != empty;
                }
                // A cell has 60 * 60 = 3600 pixels, so about a twelfth of them must differ from
                // what is behind.
                EXPECT_GT(ink, 300) << "variant " << variant;
            }
        }
        // The frames side by side, the top rows of each.
        const int width = 4 * Cell;
        const int height = static_cast<int>(Rows) * Cell;
        const int column = static_cast<int>(first / Rows);
        // The division rounds up: 12 names need (12 + 4) / 5 = 3 frames, which makes a sheet 720
        // wide. The size is the same on every pass, so the resize keeps the columns already
        // copied.
        sheet.size = {width * static_cast<int>((names.size() + Rows - 1) / Rows), height};
        sheet.rgb.resize(static_cast<std::size_t>(sheet.size.x * sheet.size.y) * 3);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Skips the strip at the bottom of the window that the five rows do not reach.
                const glm::u8vec3 pixel = image.At(x, size.y - height + y);
                // The sheet is stored top row first, so y = 299 goes to row 0 and y = 0 to row
                // 299. The frame's column moves it right by whole widths, and each pixel takes
                // three bytes.
                const std::size_t to =
                    (static_cast<std::size_t>(height - 1 - y) * sheet.size.x + column * width + x) * 3;
                sheet.rgb[to] = pixel.r;
                sheet.rgb[to + 1] = pixel.g;
                sheet.rgb[to + 2] = pixel.b;
            }
        }
    }
    if (const char* folder = std::getenv("FENDRA_SCREENSHOT_DIR")) {
        EXPECT_FALSE(Engine::Backend::SavePng(sheet, std::filesystem::path(folder) / "sprites.png"));
    }
}

} // namespace
