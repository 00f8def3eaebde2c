/*
 * Plays attempts on the timing bar frame by frame and checks where it sits, when a tap counts and
 * how often it answers. `Activate` places the bar over a target and hands it a callback; the fill
 * then shrinks and grows again, and its scale alone decides whether a click is correct. A click,
 * or the end of the grow, answers through the callback into `results`, after which the bar fades
 * out and hides. A new attempt is taken only once that fade is over, so tests that start another
 * run frames in between.
 */
#include "game/ui/PerfectClick.h"

#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/touch/TouchInput.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/InterfaceFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Fendra::UI::PerfectClick;

// A camera looking at a target, the touch service, and the bar on a canvas.
class PerfectClickTest : public Fendra::Testing::InterfaceFixture {
protected:
    void SetUp() override {
        LoadScene("Fight", [this](Engine::Scene& scene) {
            Engine::GameObject& camera = scene.CreateGameObject("Camera");
            camera.GetTransform().SetPosition({0.0f, 1.5f, -6.0f});
            camera.AddComponent<Engine::Camera>();
            scene.CreateGameObject("Touch").AddComponent<Engine::TouchInput>();
            target = &scene.CreateGameObject("Fist").GetTransform();
            // Half a unit to the side of the camera, so that a bar left in the middle of the
            // screen would not pass for one that follows its target.
            target->SetPosition({0.5f, 1.5f, 0.0f});

            Engine::Canvas& canvas = AddCanvas(scene);
            Engine::GameObject& bar = canvas.GetGameObject().CreateChild("Bar");
            bar.UseTransform<Engine::RectTransform>();
            click = &bar.AddComponent<PerfectClick>();
            click->canvasGroup = &bar.AddComponent<Engine::CanvasGroup>();
            Engine::GameObject& areaObject = bar.CreateChild("Area");
            click->area = &areaObject.UseTransform<Engine::RectTransform>();
            click->fillImage = AddImage(areaObject, "Fill", {0, 0}, {100, 100}).GetComponent<Engine::Image>();
            click->borderImage =
                AddImage(areaObject, "Border", {0, 0}, {100, 100}).GetComponent<Engine::Image>();
            click->center = AddImage(areaObject, "Center", {0, 0}, {25, 25}).GetComponent<Engine::Image>();
        });
    }

    void Activate() {
        // Each answer adds an entry, so comparing `results` with a list of one checks the value
        // and also that the callback ran only once.
        click->Activate(*target, [this](bool correct) { results.push_back(correct); });
    }

    Engine::Transform* target = nullptr;
    PerfectClick* click = nullptr;
    std::vector<bool> results;
};

TEST_F(PerfectClickTest, StartsHiddenAndFollowsItsTarget) {
    EXPECT_EQ(PerfectClick::Instance(), click);
    EXPECT_FALSE(click->GetGameObject().ActiveSelf());
    Activate();
    EXPECT_TRUE(click->IsActive());
    EXPECT_TRUE(click->IsWaiting());
    // Once the bar has grown in: while it scales, the area is placed before that frame's scale.
    RunFrames(40);
    const glm::vec3 expected = Engine::Camera::Main()->WorldToScreenPoint(target->Position());
    const Engine::ElementRect rect = click->area->ScreenRect();
    EXPECT_NEAR((rect.min.x + rect.max.x) / 2, expected.x, 1.0f);
    EXPECT_NEAR((rect.min.y + rect.max.y) / 2, expected.y, 1.0f);
}

TEST_F(PerfectClickTest, OverATargetHighOnTheScreenTheBarIsHeldWholeBelowTheElementAboveIt) {
    // The set-up makes the bar a direct child of the canvas, so its parent is the canvas the
    // health bars have to share.
    Engine::GameObject& canvas = click->GetGameObject().GetTransform().Parent()->GetGameObject();
    Engine::GameObject& bars = AddElement(canvas, "Health Bars", {270.0f, 900.0f}, {500.0f, 40.0f});
    click->keepBelow = &bars.UseTransform<Engine::RectTransform>();
    click->area->SetSizeDelta({120.0f, 120.0f});
    // The rings are drawn outside the area's own rectangle, so the bar's real top is 10 above
    // `held.max.y`; the check below adds that 10 before comparing with the lower edge of the bars.
    click->ringsBeyondArea = 10.0f;
    // Above the top of the camera's view.
    target->SetPosition({0.5f, 6.0f, 0.0f});
    Activate();
    RunFrames(40);
    const Engine::ElementRect held = click->area->ScreenRect();
    EXPECT_NEAR(held.max.y + 10.0f, click->keepBelow->ScreenRect().min.y, 1.0f);
    const glm::vec3 high = Engine::Camera::Main()->WorldToScreenPoint(target->Position());
    EXPECT_NEAR(held.Center().x, high.x, 1.0f) << "it still follows the target across";

    // The target moves while the attempt is still running, and one frame must be enough to let go
    // of the limit and follow it down.
    target->SetPosition({0.5f, 1.5f, 0.0f});
    RunFrames(1);
    const glm::vec3 low = Engine::Camera::Main()->WorldToScreenPoint(target->Position());
    EXPECT_NEAR(click->area->ScreenRect().Center().y, low.y, 1.0f) << "a target lower down is followed";
}

TEST_F(PerfectClickTest, TheCorrectZoneOpensLateInTheShrinkAndClosesEarlyInTheGrow) {
    Activate();
    const double start = runtime.Clock().scaledTime;
    // -1 means not seen yet, as a real time measured from the start cannot be negative.
    double entered = -1.0;
    double left = -1.0;
    while (click->IsWaiting()) {
        Step();
        const double at = runtime.Clock().scaledTime - start;
        // The step may have ended the attempt, so waiting is checked again before the time is
        // taken.
        if (click->IsWaiting() && click->IsCorrect() && entered < 0) entered = at;
        // Leaving counts only after entering; otherwise the first frame, with the fill still
        // large, would be taken for the exit.
        if (entered >= 0 && left < 0 && !click->IsCorrect()) left = at;
    }
    // Each phase ends on the first frame at or past its duration, and its overshoot is dropped, so
    // times are a frame or two late at 60 frames a second.
    constexpr double Frames = 2.5 / 60;
    // The times lie 0.28 s either side of the turn at 1 s. A steady shrink from 1 to 0.2 would
    // reach the zone's edge of 0.35 only at 0.65 / 0.8, about 0.81 s, outside the tolerance, so
    // this also holds the easing in place.
    EXPECT_NEAR(entered, 0.72, Frames);
    EXPECT_NEAR(left, 1.28, Frames);
    EXPECT_EQ(results, std::vector<bool>{false}) << "no tap: one miss at the end of the grow";
    EXPECT_NEAR(runtime.Clock().scaledTime - start, 2.0, Frames);
}

TEST_F(PerfectClickTest, ATapInTheZoneIsCorrectAndTapsBeforeTheCoolDownOrAfterTheClickDoNothing) {
    Activate();
    Tap({10, 10});
    EXPECT_TRUE(click->IsWaiting()) << "taps in the first half second are ignored";
    while (!(click->IsCorrect() && click->CanClick())) Step();
    // The first of these taps answers the attempt and the second arrives during the fade-out,
    // where it must add no second result.
    Tap({10, 10});
    Tap({10, 10});
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(click->IsWaiting());
    EXPECT_TRUE(click->IsActive()) << "still fading out";
    // Forty frames, about 0.67 s, outlast the fade-out.
    RunFrames(40);
    EXPECT_FALSE(click->IsActive());
    EXPECT_FALSE(click->GetGameObject().ActiveSelf());
}

TEST_F(PerfectClickTest, AnActivationDuringTheFadeOutIsIgnored) {
    Activate();
    RunFrames(40);
    click->Click();
    bool secondCalled = false;
    click->Activate(*target, [&](bool) { secondCalled = true; });
    // 200 frames are about 3.3 s, more than the 2 s of a whole attempt, so a second activation
    // wrongly accepted would have had time to end in a miss and call back.
    RunFrames(200);
    EXPECT_FALSE(secondCalled);
    EXPECT_EQ(results.size(), 1u);
}

// The frame an attempt starts in is drawn before the bar's next update: what it shows is what Activate
// set, for the scene's first bar as for one after an attempt answered elsewhere with a small fill.
TEST_F(PerfectClickTest, AnAttemptStartsFadedOutOverItsTargetWithTheFillAtItsStart) {
    // Red at 0 and blue at 1 make the two ends easy to tell apart: a fill at its start has to be
    // blue.
    click->fillColor = Engine::Gradient({{0.0f, {1.0f, 0.0f, 0.0f, 1.0f}}, {1.0f, {0.0f, 0.0f, 1.0f, 1.0f}}});
    const struct {
        const char* attempt;
        glm::vec3 at;
    } attempts[] = {{"the first", {0.5f, 1.5f, 0.0f}}, {"one after another", {-1.0f, 2.0f, 0.0f}}};
    for (const auto& [attempt, at] : attempts) {
        SCOPED_TRACE(attempt);
        target->SetPosition(at);
        Activate();
        // Taken before any step, so this is the place `Activate` itself gave the area.
        const glm::vec2 placed = click->area->AnchoredPosition();
        EXPECT_FLOAT_EQ(click->fillImage->GetTransform().LocalScale().x, click->maxSize);
        EXPECT_EQ(click->fillImage->Color(), glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
        EXPECT_FLOAT_EQ(click->canvasGroup->Alpha(), 0.0f);
        Step();
        EXPECT_NEAR(click->area->AnchoredPosition().x, placed.x, 0.01f) << "placed over the target at once";
        EXPECT_NEAR(click->area->AnchoredPosition().y, placed.y, 0.01f);
        while (!click->IsCorrect()) Step();
        // Answering inside the zone leaves the fill small, which is the stale state the second
        // round must not show.
        click->Click();
        // The fade-out has to finish first, or the next round's `Activate` would be ignored.
        RunFrames(40);
        ASSERT_FALSE(click->IsActive());
    }
}

TEST_F(PerfectClickTest, TheBarFollowsTheTimeScale) {
    Engine::Time::SetTimeScale(0.5f);
    Activate();
    // Frames are counted because the scaled clock would read 2 s at any time scale. At half speed
    // the attempt needs 4 s of frames, about 240.
    int frames = 0;
    while (click->IsWaiting()) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames * Frame, 4.0, 4.0 / 60);
}

TEST_F(PerfectClickTest, TheZoneIsInclusiveAtItsEdges) {
    for (float scale : {0.15f, 0.35f}) {
        // No attempt is running: the scale is set by hand, as `IsCorrect` and `GetCurrentValue`
        // need nothing else.
        click->fillImage->GetTransform().SetLocalScale(glm::vec3(scale));
        EXPECT_TRUE(click->IsCorrect()) << scale;
    }
    click->fillImage->GetTransform().SetLocalScale(glm::vec3(0.36f));
    EXPECT_FALSE(click->IsCorrect());
    // The value is 0 at a scale of 0.2 and 1 at a scale of 1, so 0.36 gives 0.16 / 0.8 = 0.2.
    EXPECT_FLOAT_EQ(click->GetCurrentValue(), (0.36f - 0.2f) / 0.8f);
}

} // namespace
