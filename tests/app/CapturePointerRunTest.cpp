// A headless run with --capture-pointer: the overlay follows the scripted pointer, marks its presses,
// draws above every other interface and stays through scene loads.

#include "app/HeadlessRunner.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/modules/creative/CreativePointer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Fendra::App::HeadlessRunner;
using Fendra::App::RunOptions;
using Vantor::Modules::CreativeSystem::CreativePointer;

class CapturePointerRunTest : public ::testing::Test {
protected:
    // Each call writes press.script afresh. The first press is held from 0.5 to 1.0, the reload
    // falls at 1.5 between the presses, and the second press at 3.0 is never released.
    RunOptions Options(bool capturePointer) const {
        RunOptions options;
        options.headless = true;
        options.saveFolder = folder / "save";
        options.capturePointer = capturePointer;
        options.scriptFile = folder.Write("press.script", "0.5 pointer down 100 200\n"
                                                          "1.0 pointer up 100 200\n"
                                                          "1.5 reload\n"
                                                          "3.0 pointer down 300 400\n");
        return options;
    }

    // Steps whole frames until the clock reaches the target. The 1e-9 absorbs rounding in the
    // summed frame times, so a clock a hair below the target does not cost an extra frame. A
    // failed step ends this function only, not the test that called it.
    static void RunUntil(HeadlessRunner& runner, double seconds) {
        while (runner.GetRuntime().Clock().unscaledTime + 1e-9 < seconds) ASSERT_TRUE(runner.Step());
    }

    static int ActiveMarkers(const CreativePointer& capture) {
        int active = 0;
        for (const Engine::Image* marker : capture.clicks) active += marker->GetGameObject().ActiveSelf();
        return active;
    }

    // A fixture member outlives the runner that a test body declares, so the script and save paths
    // stay valid for the whole run.
    Fendra::Testing::TempFolder folder;
};

TEST_F(CapturePointerRunTest, ThePointerFollowsThePressesAboveEverythingAndOutlivesAReload) {
    HeadlessRunner runner(Options(true));
    ASSERT_EQ(runner.Error(), "");
    Engine::Runtime& runtime = runner.GetRuntime();

    // The pointer closes 40 % of the way each frame: a quarter second after a press it is within a pixel.
    RunUntil(runner, 0.75);
    CreativePointer* capture = Engine::FindObjectOfType<CreativePointer>();
    ASSERT_NE(capture, nullptr);
    // The overlay must sit in the persistent scene, since the later check expects the same object
    // after the reload.
    EXPECT_EQ(&capture->GetGameObject().GetScene(), &runtime.Scenes().PersistentScene());
    EXPECT_GT(capture->pointer->Alpha(), 0.99f);
    // At 1/60 s a frame, a quarter second is 15 frames, which leaves 0.6^15, about 0.0005, of the
    // distance: 224 pixels shrink to about 0.1.
    EXPECT_NEAR(capture->pointer->GetTransform().Position().x, 100.0f, 0.5f);
    EXPECT_NEAR(capture->pointer->GetTransform().Position().y, 200.0f, 0.5f);
    EXPECT_EQ(ActiveMarkers(*capture), 1);

    std::vector<Engine::CanvasDrawItem> items;
    Engine::BuildCanvasDrawList(runtime.Scenes(), runtime.ScreenSize(), items);
    ASSERT_GE(items.size(), 3u);
    const Engine::CanvasDrawItem& top = items.back();
    EXPECT_EQ(top.sprite, "Circle") << "the pointer's tip is drawn last, over the game's interface";
    EXPECT_NEAR((top.min.x + top.max.x) / 2.0f, 100.0f, 0.5f);
    EXPECT_NEAR((top.min.y + top.max.y) / 2.0f, 200.0f, 0.5f);

    // By now the reload at 1.5 is done and the second press is a quarter second old, the same
    // settling time as before.
    RunUntil(runner, 3.25);
    EXPECT_EQ(Engine::FindObjectOfType<CreativePointer>(), capture) << "the reload kept the overlay";
    EXPECT_EQ(ActiveMarkers(*capture), 2);
    EXPECT_NEAR(capture->pointer->GetTransform().Position().x, 300.0f, 0.5f);
}

TEST_F(CapturePointerRunTest, WithoutTheFlagThereIsNoPointer) {
    HeadlessRunner runner(Options(false));
    // Runs past the press at 0.5, so an overlay that appeared only on a press would be found too.
    RunUntil(runner, 0.75);
    EXPECT_EQ(Engine::FindObjectOfType<CreativePointer>(true), nullptr);
}

} // namespace
