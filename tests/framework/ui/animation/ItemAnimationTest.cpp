/*
 * Checks animations on one interface element: those that play each time it is shown, and a
 * button's answer to hovering and clicking. The fixture builds a hidden badge and stops game time,
 * so whatever moves here moves on real time. Tests add and set up a component, show the element or
 * move the pointer, run frames of a known length, and compare the transform or alpha. Frames are
 * the only source of time, so the expected values can be worked out by hand.
 */
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/animation/AnimateItemIdle.h"
#include "framework/ui/animation/ButtonAnimation.h"
#include "tests/engine/ui/InterfaceFixture.h"
#include "tests/support/GlmAssertions.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using Fendra::Testing::Near;
using Vantor::UI::Animation::AnimateItemIdle;
using Vantor::UI::Animation::ButtonAnimation;
using Type = AnimateItemIdle::AnimateType;

class ItemAnimationTest : public Fendra::Testing::InterfaceFixture {
protected:
    // Eighths of a second are exact in floats.
    static constexpr double FrameStep = 0.125;

    // The game is paused throughout: item animations run on real time.
    void SetUp() override {
        LoadScene("Main", [this](Engine::Scene& scene) {
            Engine::Canvas& canvas = AddCanvas(scene);
            element = &AddImage(canvas.GetGameObject(), "Badge", {270.0f, 480.0f}, {100.0f, 100.0f});
            group = &element->AddComponent<Engine::CanvasGroup>();
            // Hidden from the start, so that a test can add and configure its animation before the
            // first showing sets it off.
            element->SetActive(false);
        });
        Engine::Time::SetTimeScale(0.0f);
    }

    // Each call adds another component, so one element can carry several animations at once. Call
    // it before showing the element, because the entrance starts from the values set by then.
    AnimateItemIdle& AddIdle(Type type, std::function<void(AnimateItemIdle&)> configure = {}) {
        auto& idle = element->AddComponent<AnimateItemIdle>();
        idle.type = type;
        if (configure) configure(idle);
        return idle;
    }

    // Turns seconds into whole frames: 0.5 gives 4 frames of 0.125. The cast drops a remainder, so
    // pass multiples of 0.125.
    void Advance(double seconds) { RunFrames(static_cast<int>(seconds / FrameStep), FrameStep); }

    Engine::Transform& Transform() const { return element->GetTransform(); }

    Engine::GameObject* element = nullptr;
    Engine::CanvasGroup* group = nullptr;
};

TEST_F(ItemAnimationTest, ADefaultScaleEntrancePopsToFullSizeWithAnOvershootEachTimeDuringAPause) {
    AddIdle(Type::Scale);
    for (int showing = 0; showing < 2; ++showing) {
        element->SetActive(true);
        EXPECT_TRUE(Near(Transform().LocalScale(), glm::vec3(0.0f)));
        float largest = 0.0f;
        for (int frame = 0; frame < 16; ++frame) {
            // Sixteen steps of 1/64 make 0.25 seconds. The steps are short because the overshoot
            // lies between start and end, where coarser frames could miss its peak.
            RunFrames(1, 1.0 / 64.0);
            largest = std::max(largest, Transform().LocalScale().x);
        }
        EXPECT_GT(largest, 1.05f);
        EXPECT_TRUE(Near(Transform().LocalScale(), glm::vec3(1.0f)));
        element->SetActive(false);
    }
}

TEST_F(ItemAnimationTest, HidingHalfwayLeavesTheValueAndTheNextShowingStartsFromTheBeginning) {
    AddIdle(Type::AnchorMove, [](AnimateItemIdle& idle) {
        idle.from = {0.0f, 0.0f, 0.0f};
        idle.to = {100.0f, 50.0f, 0.0f};
        idle.duration = 1.0f;
        idle.ease = Engine::Ease::Linear;
    });
    element->SetActive(true);
    Advance(0.5);
    element->SetActive(false);
    // Time spent hidden must not count. Half of a linear one-second move gives (50, 25), and a
    // further second out of sight leaves it there.
    Advance(1.0);
    auto& rect = static_cast<Engine::RectTransform&>(Transform());
    EXPECT_NEAR(rect.AnchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 25.0f, 1e-3f);

    element->SetActive(true);
    EXPECT_NEAR(rect.AnchoredPosition().x, 0.0f, 1e-3f);
    Advance(1.0);
    EXPECT_NEAR(rect.AnchoredPosition().x, 100.0f, 1e-3f);
}

TEST_F(ItemAnimationTest, EachTypeMovesItsOwnPropertyAfterTheDelay) {
    AddIdle(Type::Fade, [](AnimateItemIdle& idle) {
        // A fade uses only the first component, so the 9s are there to show that the other two are
        // ignored.
        idle.from = {0.2f, 9.0f, 9.0f};
        idle.to = {0.8f, 9.0f, 9.0f};
        idle.delay = 0.25f;
    });
    AddIdle(Type::Rotate, [](AnimateItemIdle& idle) {
        idle.from = {0.0f, 0.0f, 10.0f};
        idle.to = {0.0f, 0.0f, -30.0f};
    });
    element->SetActive(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.2f) << "the start applies before the delay";
    Advance(0.25);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.2f);
    // The delay ended at 0.25, so by 0.5 the fade has run its default length and reached 0.8. The
    // rotation was given no delay and is also at its end.
    Advance(0.25);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.8f);
    EXPECT_TRUE(Near(Transform().EulerAngles(), {0.0f, 0.0f, -30.0f}));
    EXPECT_TRUE(Near(Transform().LocalScale(), glm::vec3(1.0f))) << "a fade and a turn leave the scale alone";
}

TEST_F(ItemAnimationTest, AnElementWithoutWhatTheTypeNeedsLogsOneErrorAndStaysPut) {
    Engine::CaptureLogSink log;
    Engine::Destroy(*group);
    // Lets a frame pass after the group is destroyed, before the fade that would need it is added.
    RunFrames(1);
    AddIdle(Type::Fade);
    for (int i = 0; i < 3; ++i) {
        element->SetActive(true);
        element->SetActive(false);
    }
    // Three showings still give one error, so the animation reports the missing group once and not
    // on every showing.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(
        log.Contains("AnimateItemIdle on 'Badge' cannot animate: it needs a canvas group on its object"));
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 0u);
}

class ButtonAnimationTest : public ItemAnimationTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it creates the element that the button animation is
        // added to.
        ItemAnimationTest::SetUp();
        element->AddComponent<ButtonAnimation>();
        element->SetActive(true);
    }
    static constexpr glm::vec2 Over{270.0f, 480.0f};
    static constexpr glm::vec2 Away{20.0f, 20.0f};
};

TEST_F(ButtonAnimationTest, GrowsUnderThePointerAndShrinksBackWhenItLeavesDuringAPause) {
    MoveTo(Over);
    Advance(0.25);
    EXPECT_TRUE(Near(Transform().LocalScale(), glm::vec3(1.1f)));
    MoveTo(Away);
    float largest = 0.0f;
    for (int frame = 0; frame < 8; ++frame) {
        // Eight steps of 1/32 cover 0.25 seconds, fine enough to catch the scale rising above 1.1
        // before it falls back to 1.
        RunFrames(1, 1.0 / 32.0);
        largest = std::max(largest, Transform().LocalScale().x);
    }
    EXPECT_GT(largest, 1.1f) << "in-back swings out before it shrinks";
    EXPECT_TRUE(Near(Transform().LocalScale(), glm::vec3(1.0f)));
}

TEST_F(ButtonAnimationTest, AClickPunchesTheScaleAroundOne) {
    // An odd starting scale shows what the punch is centred on: the element settles at 1 and does
    // not return to 1.3.
    Transform().SetLocalScale(glm::vec3(1.3f));
    Step({Pointer(Engine::InputEventType::PointerDown, Over)});
    // The pointer leaves in the same step as the release, so the click counts but no hover is left
    // to hold the scale at 1.1.
    Step({Pointer(Engine::InputEventType::PointerUp, Over),
          Pointer(Engine::InputEventType::PointerMove, Away)});
    float largest = 0.0f;
    for (int frame = 0; frame < 16; ++frame) {
        RunFrames(1, 1.0 / 64.0);
        largest = std::max(largest, Transform().LocalScale().x);
    }
    EXPECT_GT(largest, 1.0f);
    Advance(0.5);
    EXPECT_TRUE(Near(Transform().LocalScale(), glm::vec3(1.0f)));
}

TEST_F(ButtonAnimationTest, DestroyingTheComponentStopsItsTweens) {
    MoveTo(Over);
    // Destroyed just after the pointer arrives, while the growth is still under way. The scale
    // read a frame later must then stay put for half a second, with no tween left running.
    Engine::Destroy(*element->GetComponent<ButtonAnimation>());
    RunFrames(1);
    const glm::vec3 scale = Transform().LocalScale();
    Advance(0.5);
    EXPECT_TRUE(Near(Transform().LocalScale(), scale));
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 0u);
}

} // namespace
