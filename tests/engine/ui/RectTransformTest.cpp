/*
 * Checks how nested interface elements turn anchors, pivots, offsets, scales and rotations into
 * rectangles on the canvas and on the screen. A table of layouts feeds one parameterised test:
 * each row's chain is built under a fresh canvas by Build, and the innermost element's canvas,
 * screen and local rectangles are compared with worked values. Further tests cover the canvas
 * scale factor by itself, a screen resized after the scene is built, the mapping of screen points
 * back to local units, and a plain object between two elements. Expected rectangles are given
 * before rotation, with the angle kept apart.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "tests/support/RuntimeFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Engine::ElementRect;
using Engine::RectTransform;

// The defaults describe a 100 by 100 element pinned by its centre to its parent's centre, so a row
// names only what differs. Where the anchors part on an axis, sizeDelta is added to the distance
// between them: anchors 0 and 1 on the 1080 wide canvas with -40 give a width of 1040.
struct ElementLayout {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 sizeDelta{100.0f};
    glm::vec2 scale{1.0f};
    float degrees = 0.0f;
};

struct RectCase {
    std::string name;
    // Outermost first; the last is the element measured.
    std::vector<ElementLayout> chain;
    // The corners are those before the element's own turn, so a 200 by 100 element turned by 90
    // degrees still spans 200 across and 100 up. A parent's turn does move its child: an anchor
    // 100 to the right of the parent's centre (540, 960) lands 100 above it, at (540, 1060).
    ElementRect canvasRect;
};

void PrintTo(const RectCase& rectCase, std::ostream* out) { *out << rectCase.name; }

// Rectangles report radians, while layouts are written in degrees: a row with 90 expects this.
constexpr float QuarterTurn = std::numbers::pi_v<float> / 2.0f;

// On a 1080×1920 canvas.
const std::vector<RectCase> RectCases = {
    {"CentredFixedSize", {{.sizeDelta = {200, 100}}}, {{440, 910}, {640, 1010}, {540, 960}, 0}},
    {"PinnedBottomLeft",
     {{.anchorMin = {0, 0},
       .anchorMax = {0, 0},
       .pivot = {0, 0},
       .position = {10, 20},
       .sizeDelta = {100, 50}}},
     {{10, 20}, {110, 70}, {10, 20}, 0}},
    {"PinnedTopRightByItsOwnCorner",
     {{.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-10, -10}}},
     {{970, 1810}, {1070, 1910}, {1070, 1910}, 0}},
    {"StretchedWithMargins",
     {{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-40, -40}}},
     {{20, 20}, {1060, 1900}, {540, 960}, 0}},
    {"StretchedAcrossOnly",
     {{.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .position = {0, 100}, .sizeDelta = {0, 80}}},
     {{0, 1020}, {1080, 1100}, {540, 1060}, 0}},
    {"ScaledAboutItsPivot", {{.pivot = {0, 0}, .scale = {2, 3}}}, {{540, 960}, {740, 1260}, {540, 960}, 0}},
    {"TurnedAboutItsPivot",
     {{.sizeDelta = {200, 100}, .degrees = 90}},
     {{440, 910}, {640, 1010}, {540, 960}, QuarterTurn}},
    {"StretchedInsideAScaledParent",
     {{.anchorMin = {0, 0},
       .anchorMax = {0, 0},
       .pivot = {0, 0},
       .position = {100, 100},
       .sizeDelta = {400, 200},
       .scale = {0.5f, 0.5f}},
      {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}},
     {{100, 100}, {300, 200}, {200, 150}, 0}},
    {"CornerOfAScaledParent",
     {{.anchorMin = {0, 0},
       .anchorMax = {0, 0},
       .pivot = {0, 0},
       .position = {100, 100},
       .sizeDelta = {400, 200},
       .scale = {0.5f, 0.5f}},
      {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}}},
     {{250, 150}, {300, 200}, {300, 200}, 0}},
    {"EdgeOfATurnedParent",
     {{.sizeDelta = {200, 100}, .degrees = 90},
      {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .sizeDelta = {20, 20}}},
     {{530, 1050}, {550, 1070}, {540, 1060}, QuarterTurn}},
    {"TopOfATurnedParent",
     {{.sizeDelta = {200, 100}, .degrees = 90},
      {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .sizeDelta = {20, 20}}},
     {{480, 950}, {500, 970}, {490, 960}, QuarterTurn}},
};

class RectTransformTest : public Fendra::Testing::RuntimeFixture {
protected:
    // The default 540×960 screen shows the default 1080×1920 reference at half size.
    RectTransform& Build(const std::vector<ElementLayout>& chain) {
        // Set anew at each level, so it ends at the innermost element. The chain must hold at
        // least one layout, or the return would dereference null.
        RectTransform* measured = nullptr;
        LoadScene("Interface", [&](Engine::Scene& scene) {
            Engine::GameObject* parent = &scene.CreateGameObject("Canvas");
            parent->UseTransform<RectTransform>();
            parent->AddComponent<Engine::Canvas>();
            for (const ElementLayout& layout : chain) {
                // The new element becomes the parent of the next one, which is what nests the
                // chain.
                parent = &parent->CreateChild("Element");
                auto& rect = parent->UseTransform<RectTransform>();
                rect.SetAnchors(layout.anchorMin, layout.anchorMax);
                rect.SetPivot(layout.pivot);
                rect.SetAnchoredPosition(layout.position);
                rect.SetSizeDelta(layout.sizeDelta);
                rect.SetLocalScale({layout.scale, 1.0f});
                rect.SetLocalEulerAngles({0.0f, 0.0f, layout.degrees});
                measured = &rect;
            }
        });
        return *measured;
    }
};

// The tolerance applies to positions only. The angle has its own fixed bound, as it is in radians
// and not in canvas units or pixels.
void ExpectRectNear(const ElementRect& actual, const ElementRect& expected, float tolerance) {
    EXPECT_NEAR(actual.min.x, expected.min.x, tolerance);
    EXPECT_NEAR(actual.min.y, expected.min.y, tolerance);
    EXPECT_NEAR(actual.max.x, expected.max.x, tolerance);
    EXPECT_NEAR(actual.max.y, expected.max.y, tolerance);
    EXPECT_NEAR(actual.pivot.x, expected.pivot.x, tolerance);
    EXPECT_NEAR(actual.pivot.y, expected.pivot.y, tolerance);
    EXPECT_NEAR(actual.rotation, expected.rotation, 1e-4f);
}

class RectLayoutTest : public RectTransformTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectLayoutTest, PlacesTheElementThroughAnchorsPivotsScalesAndTurns) {
    const RectCase& rectCase = GetParam();
    const RectTransform& rect = Build(rectCase.chain);
    ExpectRectNear(rect.CanvasRect(), rectCase.canvasRect, 1e-3f);

    const ElementRect& expected = rectCase.canvasRect;
    // Halving the canvas halves the positions, but a uniform scale leaves the angle as it was.
    ExpectRectNear(rect.ScreenRect(),
                   {expected.min * 0.5f, expected.max * 0.5f, expected.pivot * 0.5f, expected.rotation},
                   1e-3f);

    // The size is taken from the element itself, since a stretched one gets its size from its
    // parent. What is checked is how the pivot divides it: 200 by 100 with a pivot of 0.5 gives
    // min.x -100 and max.y 50.
    const ElementLayout& own = rectCase.chain.back();
    const ElementRect local = rect.Rect();
    EXPECT_NEAR(local.min.x, -own.pivot.x * local.Size().x, 1e-3f)
        << "the local rectangle has its pivot at 0";
    EXPECT_NEAR(local.max.y, (1.0f - own.pivot.y) * local.Size().y, 1e-3f);
}

// The row names become part of the test names, so each must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Layouts, RectLayoutTest, ::testing::ValuesIn(RectCases),
                         [](const auto& info) { return info.param.name; });

struct ScaleCase {
    glm::vec2 screen;
    // 0 follows the width ratio alone and 1 the height ratio alone.
    float match;
    float scale;
};

// A 2160×1920 screen has the ratios 2 and 1 to the reference, and halfway between them in log
// space is sqrt(2), about 1.414, where a plain average would give 1.5. A screen of no size has no
// usable ratio and is expected to give 1.
TEST(CanvasScaleTest, BlendsTheWidthAndHeightRatiosInLogSpace) {
    const std::vector<ScaleCase> cases = {
        {{540, 960}, 0.0f, 0.5f},
        {{540, 960}, 1.0f, 0.5f},
        {{1080, 2400}, 0.0f, 1.0f},
        {{1080, 2400}, 1.0f, 1.25f},
        {{1080, 2400}, 0.5f, std::sqrt(1.25f)},
        {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
        {{0, 0}, 0.5f, 1.0f},
    };
    Engine::Canvas canvas;
    for (const ScaleCase& scaleCase : cases) {
        canvas.SetMatchWidthOrHeight(scaleCase.match);
        EXPECT_NEAR(canvas.ScaleFactor(scaleCase.screen), scaleCase.scale, 1e-5f)
            << scaleCase.screen.x << "x" << scaleCase.screen.y << " match " << scaleCase.match;
    }
}

TEST_F(RectTransformTest, TheCanvasCoversTheScreenAndStretchedElementsFollowItsSize) {
    RectTransform& stretched = Build({{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-20, -20}}});
    const auto& canvas = dynamic_cast<const RectTransform&>(*stretched.Parent());
    // Resized only after the scene is built, so a rectangle kept from the old size would fail
    // here.
    runtime.SetScreenSize({1080, 2400});
    ExpectRectNear(canvas.ScreenRect(), {{0, 0}, {1080, 2400}, {540, 1200}, 0}, 1e-3f);
    // The ratios 1 and 1.25 blended halfway, about 1.118. The canvas is then about 966 units wide,
    // and the margin of 10 units on each side covers about 11.18 pixels.
    const float scale = std::sqrt(1.25f);
    EXPECT_NEAR(canvas.Rect().Size().x, 1080.0f / scale, 1e-2f);
    ExpectRectNear(stretched.ScreenRect(),
                   {glm::vec2(10 * scale), glm::vec2(1080, 2400) - 10 * scale, {540, 1200}, 0}, 1e-2f);
}

TEST_F(RectTransformTest, ScreenPointsMapBackIntoTheElementsOwnUnits) {
    // The pivot lies at the canvas centre, which is (270, 480) on the screen; the points below are
    // offsets from there.
    RectTransform& turned =
        Build({{.pivot = {0, 0}, .sizeDelta = {200, 100}, .scale = {2, 2}, .degrees = 90}});
    // Its x axis runs up the screen, at one pixel per unit: twice the size on a half-size canvas.
    const auto local = turned.ScreenPointToLocal({270.0f, 480.0f + 10.0f});
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 10.0f, 1e-3f);
    EXPECT_NEAR(local->y, 0.0f, 1e-3f);
    const auto aside = turned.ScreenPointToLocal({270.0f - 5.0f, 480.0f});
    ASSERT_TRUE(aside.has_value());
    EXPECT_NEAR(aside->x, 0.0f, 1e-3f);
    EXPECT_NEAR(aside->y, 5.0f, 1e-3f) << "and its y axis to the left";

    // With no extent along x, many local points share one screen point, so there is no inverse to
    // apply.
    turned.SetLocalScale({0.0f, 1.0f, 1.0f});
    EXPECT_FALSE(turned.ScreenPointToLocal({270.0f, 480.0f}).has_value())
        << "a flattened element has no inside";
}

TEST_F(RectTransformTest, AnObjectWithoutARectTransformPassesItsParentsRectangleThrough) {
    RectTransform* inner = nullptr;
    LoadScene("Interface", [&](Engine::Scene& scene) {
        Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.UseTransform<RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        // Gets no RectTransform, so the anchors of its child have to resolve against the canvas
        // two levels up.
        Engine::GameObject& group = canvas.CreateChild("Plain");
        inner = &group.CreateChild("Inner").UseTransform<RectTransform>();
        inner->SetAnchors({0, 0}, {1, 1});
        inner->SetSizeDelta({0, 0});
    });
    ExpectRectNear(inner->CanvasRect(), {{0, 0}, {1080, 1920}, {540, 960}, 0}, 1e-3f);
}

} // namespace
