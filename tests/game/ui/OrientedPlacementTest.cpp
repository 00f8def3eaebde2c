// Elements that take another place on a screen wider than tall, and the canvas that turns with the
// screen: an element moves when the screen turns, both ways, and is left alone while the screen keeps
// its shape, so that an animation of its position plays undisturbed.

#include "game/ui/OrientedPlacement.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/FitCanvasToScreen.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using Fendra::UI::OrientedPlacement;

// The same two sides swapped, so going from one to the other changes only the way the screen is
// held.
constexpr glm::ivec2 Upright{540, 960};
constexpr glm::ivec2 Turned{960, 540};

class OrientedPlacementTest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        // The size is set before the scene loads, so that the components start on an upright
        // screen.
        runtime.SetScreenSize(Upright);
        LoadScene("Interface", [this](Engine::Scene& scene) {
            Engine::GameObject& root = scene.CreateGameObject("Canvas");
            root.UseTransform<Engine::RectTransform>();
            canvas = &root.AddComponent<Engine::Canvas>();
            root.AddComponent<Fendra::UI::FitCanvasToScreen>();
            Engine::GameObject& item = root.CreateChild("Item");
            rect = &item.UseTransform<Engine::RectTransform>();
            auto& placement = item.AddComponent<OrientedPlacement>();
            // The values are anchor, position, size and an optional pivot. Portrait gives no pivot
            // and is expected to get 0.5, 0, the same as its anchor; landscape hangs from the
            // corner at 0, 0 and so has to name its pivot.
            placement.portrait = {{0.5f, 0.0f}, {0.0f, 400.0f}, {700.0f, 130.0f}};
            placement.landscape = {{0.0f, 0.0f}, {400.0f, 40.0f}, {600.0f, 120.0f}, glm::vec2(0.5f, 0.0f)};
        });
    }

    Engine::Canvas* canvas = nullptr;
    Engine::RectTransform* rect = nullptr;
};

TEST_F(OrientedPlacementTest, AnElementTakesItsPlaceForTheWayTheScreenIsHeldEachTimeItTurns) {
    // One `anchor` serves for both the minimum and the maximum, as the element hangs from a point
    // and does not stretch. Upright comes back after Turned to check the way back as well.
    const struct {
        glm::ivec2 screen;
        glm::vec2 anchor;
        glm::vec2 pivot;
        glm::vec2 position;
        glm::vec2 size;
    } turns[] = {
        {Upright, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 400.0f}, {700.0f, 130.0f}},
        {Turned, {0.0f, 0.0f}, {0.5f, 0.0f}, {400.0f, 40.0f}, {600.0f, 120.0f}},
        {Upright, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 400.0f}, {700.0f, 130.0f}},
        // A square screen counts as upright.
        {{800, 800}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 400.0f}, {700.0f, 130.0f}},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(std::to_string(turn.screen.x) + "x" + std::to_string(turn.screen.y));
        runtime.SetScreenSize(turn.screen);
        // A single frame is all the element gets to follow the new size.
        RunFrames(1);
        EXPECT_EQ(rect->AnchorMin(), turn.anchor);
        EXPECT_EQ(rect->AnchorMax(), turn.anchor);
        EXPECT_EQ(rect->Pivot(), turn.pivot);
        EXPECT_EQ(rect->AnchoredPosition(), turn.position);
        EXPECT_EQ(rect->SizeDelta(), turn.size);
    }
}

TEST_F(OrientedPlacementTest, AMovedElementStaysWhereItWasMovedWhileTheScreenKeepsItsShape) {
    // 250 differs from the portrait place's 400, so a placement applied again by mistake would
    // show.
    rect->SetAnchoredPosition({0.0f, 250.0f});
    // The size changes but 600 by 1000 is still taller than wide, so this is no turn and the moved
    // position must hold.
    runtime.SetScreenSize({600, 1000});
    RunFrames(3);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f, 250.0f));
    // A real turn does overwrite the moved position: the landscape place is taken whole, with
    // nothing of the 250 kept.
    runtime.SetScreenSize(Turned);
    RunFrames(1);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(400.0f, 40.0f));
}

TEST_F(OrientedPlacementTest, TheCanvasTurnsWithTheScreenSoAUnitIsAsManyPixelsEitherWay) {
    // The first and last have the 9 to 16 shape of the 1080 by 1920 reference, 390 by 844 is
    // narrower and 768 by 1024 wider, so both the width and the height get to be the side that
    // limits the scale.
    const glm::ivec2 shapes[] = {{540, 960}, {390, 844}, {768, 1024}, {1080, 1920}};
    for (const glm::ivec2 upright : shapes) {
        SCOPED_TRACE(std::to_string(upright.x) + "x" + std::to_string(upright.y));
        runtime.SetScreenSize(upright);
        RunFrames(1);
        EXPECT_EQ(canvas->ReferenceResolution(), glm::vec2(1080.0f, 1920.0f));
        // For 390 by 844 the width limits: the reference fits only up to 390 / 1080, about 0.361,
        // though the height alone would allow 844 / 1920, about 0.44.
        const float uprightScale = canvas->ScaleFactor(glm::vec2(upright));
        const glm::ivec2 turned{upright.y, upright.x};
        runtime.SetScreenSize(turned);
        RunFrames(1);
        EXPECT_EQ(canvas->ReferenceResolution(), glm::vec2(1920.0f, 1080.0f));
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(glm::vec2(turned)), uprightScale);
        // The whole reference stays on the screen.
        EXPECT_LE(1920.0f * uprightScale, turned.x + 0.5f);
        // Half a pixel is allowed for rounding in the scale.
        EXPECT_LE(1080.0f * uprightScale, turned.y + 0.5f);
    }
}

} // namespace
