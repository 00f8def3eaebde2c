/*
 * Tests what displays share, by way of a minimal subclass: composing the label text, finding the
 * label and punching the scale on a tap. Punch tests set the scale to 1.4 first, because a punch
 * starts over from 1 and an untouched display stays at 1.4. That makes both a punch and its
 * absence visible after a few frames. A slow animation component holds the widget in its opening
 * state for the case where taps must have no effect.
 */
#include "framework/shared/BaseDisplay.h"

#include "engine/routines/Routine.h"
#include "engine/time/Time.h"
#include "framework/ui/core/IWidgetAnimation.h"
#include "tests/framework/shared/DisplayFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Vantor::UI::Core::Widget;

// Adds just the name that a concrete display has to supply, so what the tests see is the behaviour
// of the base.
class FixedDisplay final : public Vantor::Shared::BaseDisplay {
public:
    std::string GetDisplayName() const override { return "Fixed Display"; }
};

// Takes a second of real time to show or hide.
class SlowAnimation final : public Engine::Component, public Vantor::UI::Core::IWidgetAnimation {
public:
    Engine::Routine AnimateIn(std::function<void()> onComplete) override {
        return Wait(std::move(onComplete));
    }
    Engine::Routine AnimateOut(std::function<void()> onComplete) override {
        return Wait(std::move(onComplete));
    }

private:
    // Takes the callback by value, since the coroutine outlives the call that started it and must
    // keep its own copy until the second is over.
    static Engine::Routine Wait(std::function<void()> onComplete) {
        co_await Engine::WaitForSecondsRealtime(1.0f);
        onComplete();
    }
};

class BaseDisplayTest : public Fendra::Testing::DisplayFixture {
protected:
    float Scale(const FixedDisplay& display) const { return display.GetTransform().LocalScale().x; }
};

TEST_F(BaseDisplayTest, WritesPrefixTextAndSuffixIntoTheLabelOnItsOwnObject) {
    FixedDisplay& display = BuildDisplay<FixedDisplay>([](FixedDisplay& d) {
        d.prefix = "x";
        d.suffix = " coins";
    });
    // The scene set no label, so the display picked up the one on its own object.
    EXPECT_EQ(display.text, label);
    display.UpdateText("15");
    EXPECT_EQ(Shown(), "x15 coins");
}

TEST_F(BaseDisplayTest, ALabelSetByTheSceneIsKeptAndNoLabelMeansNothingIsWritten) {
    Engine::Text* other = nullptr;
    FixedDisplay& display = BuildDisplay<FixedDisplay>([&](FixedDisplay& d) {
        other = &d.GetGameObject().CreateChild("Other").AddComponent<Engine::Text>();
        d.text = other;
    });
    display.UpdateText("7");
    EXPECT_EQ(other->GetText(), "7");
    // The label on the own object stays empty, as the one set by the scene takes its place.
    EXPECT_EQ(Shown(), "");
    display.text = nullptr;
    // Without a label the call does nothing, and the former label keeps its "7".
    display.UpdateText("8");
    EXPECT_EQ(other->GetText(), "7");
}

TEST_F(BaseDisplayTest, ATapPunchesItsScaleOnRealTimeAndEndsBackAtOne) {
    FixedDisplay& display = BuildDisplay<FixedDisplay>();
    display.GetTransform().SetLocalScale(glm::vec3(1.4f));
    // Stops game time, so only a punch that runs on real time can move the scale.
    Engine::Time::SetTimeScale(0.0f);
    Tap(DisplayCenter);
    RunFrames(3);
    EXPECT_NE(Scale(display), 1.0f) << "the punch plays while the game is paused";
    EXPECT_LT(Scale(display), 1.2f) << "it starts from a scale of 1";
    RunFrames(20);
    EXPECT_FLOAT_EQ(Scale(display), 1.0f);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(BaseDisplayTest, NoPunchWhenTurnedOff) {
    FixedDisplay& display = BuildDisplay<FixedDisplay>([](FixedDisplay& d) { d.useClickAnimation = false; });
    display.GetTransform().SetLocalScale(glm::vec3(1.4f));
    Tap(DisplayCenter);
    RunFrames(3);
    EXPECT_FLOAT_EQ(Scale(display), 1.4f);
}

TEST_F(BaseDisplayTest, NoPunchWhileTheWidgetIsStillAnimatingIn) {
    FixedDisplay& display =
        BuildDisplay<FixedDisplay>([](FixedDisplay& d) { d.GetGameObject().AddComponent<SlowAnimation>(); });
    // Starts the one-second opening, so the tap below arrives while the widget is still in
    // AnimateIn.
    display.SetActive(true, true, {});
    ASSERT_EQ(display.CurrentWidgetState(), Widget::WidgetState::AnimateIn);
    display.GetTransform().SetLocalScale(glm::vec3(1.4f));
    Tap(DisplayCenter);
    RunFrames(3);
    EXPECT_FLOAT_EQ(Scale(display), 1.4f);
}

} // namespace
