/*
 * Exercises an animation object whose move, rotate, scale and fade parts tween an interface
 * element when it is shown. Build leaves the element inactive, so a test can attach listeners
 * first and then start the entrance by activating it. Time advances in fixed steps, and the
 * journal collects the parts' start, complete and clear events in the order they fire. Further
 * tests cover reversing, clearing, missing targets and destroying the component while its tweens
 * are running.
 */
#include "framework/modules/animation/AnimationObject.h"

#include "engine/log/Debug.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GlmAssertions.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Fendra::Testing::Near;
using Vantor::Modules::AnimationSystem::AnimationObject;
using Part = AnimationObject::AnimationObjectComponent;

class AnimationObjectTest : public Fendra::Testing::RuntimeFixture {
protected:
    // Eighths of a second are exact in floats, so tweens land on their ends on a known frame.
    static constexpr double FrameStep = 0.125;

    // An interface element with a canvas group and an animation object, inactive until Show.
    AnimationObject& Build(std::function<void(AnimationObject&)> configure) {
        LoadScene("Main", [&](Engine::Scene& scene) {
            element = &scene.CreateGameObject("Panel");
            element->UseTransform<Engine::RectTransform>();
            group = &element->AddComponent<Engine::CanvasGroup>();
            animation = &element->AddComponent<AnimationObject>();
            configure(*animation);
            // Hidden again inside the builder, after `configure` has set the parts, so the
            // entrance waits until the test activates the element.
            element->SetActive(false);
        });
        return *animation;
    }

    // The division is cut to a whole number, so pass multiples of 0.125; 0.25 seconds are two
    // frames.
    void Advance(double seconds) { RunFrames(static_cast<int>(seconds / FrameStep), FrameStep); }

    // Journals "<label>.start", "<label>.complete" and "<label>.clear".
    void Listen(Part& part, const std::string& label) {
        // Each handler keeps its own copy of the label, since the events fire long after Listen
        // has returned.
        part.events.startEvent.Subscribe([this, label] { journal.push_back(label + ".start"); });
        part.events.completeEvent.Subscribe([this, label] { journal.push_back(label + ".complete"); });
        part.events.clearEvent.Subscribe([this, label] { journal.push_back(label + ".clear"); });
    }

    Engine::GameObject* element = nullptr;
    Engine::CanvasGroup* group = nullptr;
    AnimationObject* animation = nullptr;
    std::vector<std::string> journal;
};

TEST_F(AnimationObjectTest, ADefaultFadeGoesFromZeroToOneOverHalfASecondWhenShown) {
    AnimationObject& entrance = Build([](AnimationObject& object) { object.fade.isEnabled = true; });
    Listen(entrance.fade, "fade");
    // A value that is neither end of the fade, so the zero below can only come from the part
    // applying its start.
    group->SetAlpha(0.7f);

    element->SetActive(true);
    EXPECT_EQ(group->Alpha(), 0.0f) << "the start value is applied at once";
    EXPECT_EQ(journal, std::vector<std::string>{"fade.start"});

    Advance(0.25);
    // A quarter of a second into the half-second fade is a progress of 0.5.
    EXPECT_NEAR(group->Alpha(), Engine::Evaluate(Engine::Ease::OutBack, 0.5f), 1e-4f);
    Advance(0.125);
    // Progress is now 0.75, where the standard out-back curve stands at about 1.064.
    EXPECT_GT(group->Alpha(), 1.0f) << "out-back overshoots before it settles";
    EXPECT_EQ(journal, std::vector<std::string>{"fade.start"});
    Advance(0.125);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"fade.start", "fade.complete"}));
}

TEST_F(AnimationObjectTest, PerformReverseRunsFromTheEndToTheStartWithoutItsStartEvent) {
    AnimationObject& entrance = Build([](AnimationObject& object) { object.move.isEnabled = true; });
    element->SetActive(true);
    Advance(1.0);
    // Attached after the entrance has finished, so the journal holds the events of the reverse run
    // alone.
    Listen(entrance.move, "move");

    entrance.PerformReverse();
    // The reverse jumps to the end value at once, before a frame has run, just as the entrance
    // does with its start value.
    EXPECT_TRUE(Near(element->GetTransform().LocalPosition(), glm::vec3(1.0f)));
    Advance(0.5);
    EXPECT_TRUE(Near(element->GetTransform().LocalPosition(), glm::vec3(0.0f)));
    EXPECT_EQ(journal, std::vector<std::string>{"move.complete"});
}

TEST_F(AnimationObjectTest, HidingMidwayStopsThePartWhereItIsAndClearsIt) {
    AnimationObject& entrance = Build([](AnimationObject& object) {
        object.scale.isEnabled = true;
        object.scale.to = glm::vec3(2.0f);
        // With a linear ease, half of the 0.5 seconds from 0 to 2 gives a scale of exactly 1.
        object.scale.ease = Engine::Ease::Linear;
    });
    Listen(entrance.scale, "scale");
    element->SetActive(true);
    Advance(0.25);
    const glm::vec3 halfway = element->GetTransform().LocalScale();
    EXPECT_TRUE(Near(halfway, glm::vec3(1.0f)));

    element->SetActive(false);
    Advance(1.0);
    EXPECT_TRUE(Near(element->GetTransform().LocalScale(), halfway));
    // Hiding reports a clear and no completion, so a listener can tell a broken-off entrance from
    // a finished one.
    EXPECT_EQ(journal, (std::vector<std::string>{"scale.start", "scale.clear"}));

    element->SetActive(true);
    EXPECT_TRUE(Near(element->GetTransform().LocalScale(), glm::vec3(0.0f))) << "each showing starts over";
}

TEST_F(AnimationObjectTest, EnabledPartsPlayInOrderAndEachEndsOnItsValue) {
    AnimationObject& entrance = Build([](AnimationObject& object) {
        object.move.isEnabled = object.rotate.isEnabled = object.scale.isEnabled = object.fade.isEnabled =
            true;
        object.move.to = {40.0f, -20.0f, 0.0f};
        object.rotate.to = {0.0f, 0.0f, 90.0f};
        // The delay holds back the movement but not the start event, which still comes between
        // those of rotate and fade. The scale then ends at 0.25 + 0.5 = 0.75 seconds.
        object.scale.delay = 0.25f;
        // Made to end last, which fixes the order of completions: move and rotate at 0.5 seconds,
        // scale at 0.75, fade at 1.
        object.fade.duration = 1.0f;
    });
    for (auto [part, label] : {std::pair<Part*, const char*>{&entrance.move, "move"},
                               {&entrance.rotate, "rotate"},
                               {&entrance.scale, "scale"},
                               {&entrance.fade, "fade"}}) {
        Listen(*part, label);
    }
    element->SetActive(true);
    Advance(1.0);

    const Engine::Transform& transform = element->GetTransform();
    EXPECT_TRUE(Near(transform.LocalPosition(), {40.0f, -20.0f, 0.0f}));
    EXPECT_TRUE(Near(transform.EulerAngles(), {0.0f, 0.0f, 90.0f}));
    EXPECT_TRUE(Near(transform.LocalScale(), glm::vec3(1.0f)));
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"move.start", "rotate.start", "scale.start", "fade.start",
                                                 "move.complete", "rotate.complete", "scale.complete",
                                                 "fade.complete"}));
}

TEST_F(AnimationObjectTest, ClearStopsEveryTweenOfTheTargetAndTellsEachEnabledPart) {
    AnimationObject& entrance = Build([](AnimationObject& object) {
        object.move.isEnabled = object.scale.isEnabled = true;
        // Long enough that both tweens would still be running half a second in, so Clear has
        // something to stop.
        object.move.duration = object.scale.duration = 2.0f;
    });
    Listen(entrance.move, "move");
    Listen(entrance.scale, "scale");
    element->SetActive(true);
    Advance(0.5);
    // Drops the two start events, leaving just what Clear itself reports.
    journal.clear();

    entrance.Clear();
    const glm::vec3 scale = element->GetTransform().LocalScale();
    Advance(2.0);
    EXPECT_TRUE(Near(element->GetTransform().LocalScale(), scale));
    EXPECT_EQ(journal, (std::vector<std::string>{"move.clear", "scale.clear"}));
}

TEST_F(AnimationObjectTest, APartThatIsNotEnabledNeverPlaysNorCallsBack) {
    AnimationObject& entrance = Build([](AnimationObject& object) { object.fade.isEnabled = true; });
    Listen(entrance.move, "move");
    Listen(entrance.rotate, "rotate");
    Listen(entrance.scale, "scale");
    // Away from the move part's default ends of zero and one, so any write by that part would
    // show.
    element->GetTransform().SetLocalPosition({5.0f, 6.0f, 0.0f});

    element->SetActive(true);
    // Goes through each way of playing or stopping the object, hiding included; the disabled parts
    // must stay silent in all of them.
    entrance.PerformReverse();
    entrance.Clear();
    entrance.Perform();
    Advance(1.0);
    element->SetActive(false);

    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(Near(element->GetTransform().LocalPosition(), {5.0f, 6.0f, 0.0f}));
    EXPECT_TRUE(Near(element->GetTransform().LocalScale(), glm::vec3(1.0f)));
}

TEST_F(AnimationObjectTest, AnEnabledPartWithoutATargetLogsOneErrorAndDoesNothing) {
    // Captured from before the load, since the object is active in the builder and plays as soon
    // as the scene starts.
    Engine::CaptureLogSink log;
    LoadScene("Main", [&](Engine::Scene& scene) {
        element = &scene.CreateGameObject("Plain");
        animation = &element->AddComponent<AnimationObject>();
        animation->move.isEnabled = animation->fade.isEnabled = true;
        animation->scale.isEnabled = true;
    });
    Listen(animation->move, "move");
    Listen(animation->fade, "fade");
    // With the showing at load, this reverse run and the three re-showings below, each part
    // without a target is asked to play five times. It may log once, which makes two errors in
    // all: one for move and one for fade.
    animation->PerformReverse();
    for (int i = 0; i < 3; ++i) {
        element->SetActive(false);
        element->SetActive(true);
    }
    Advance(1.0);

    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("AnimationObject on 'Plain': the move part is enabled but has no target"));
    EXPECT_TRUE(log.Contains("AnimationObject on 'Plain': the fade part is enabled but has no target"));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(Near(element->GetTransform().LocalScale(), glm::vec3(1.0f))) << "the scale part still plays";
}

TEST_F(AnimationObjectTest, AComponentThatWasNeverEnabledStillPlaysWhenAskedAndStopsWhenDestroyed) {
    AnimationObject& entrance = Build([](AnimationObject& object) {
        object.scale.isEnabled = true;
        // Activating the element later does not enable the component, so it gets no chance to
        // prepare itself before Perform is called.
        object.SetEnabled(false);
    });
    element->SetActive(true);
    bool completed = false;
    entrance.scale.events.completeEvent.Subscribe([&] { completed = true; });
    entrance.Perform();
    Advance(0.25);
    EXPECT_GT(element->GetTransform().LocalScale().x, 0.0f) << "it found its default target";

    // `entrance` must not be used from here on, so what follows goes through the element.
    Engine::Destroy(entrance);
    Advance(1.0);
    EXPECT_FALSE(completed);
    EXPECT_EQ(element->GetComponent<AnimationObject>(), nullptr);
}

TEST_F(AnimationObjectTest, DestroyingTheComponentKillsEveryTweenItsPartsStarted) {
    AnimationObject& entrance = Build([](AnimationObject& object) {
        object.scale.isEnabled = true;
        object.SetEnabled(false);
    });
    element->SetActive(true);
    entrance.Perform();
    Advance(0.25);
    // A second entrance does not stop the first, so two tweens now drive the same scale and the
    // component has to keep track of both.
    entrance.Perform();
    ASSERT_EQ(runtime.Tweens().ActiveCount(), 2u) << "the second entrance runs beside the first";

    Engine::Destroy(entrance);
    // This frame brings the first tween to 0.375 of its 0.5 seconds and the second to 0.125.
    // Neither can end by itself here, so a count of zero means both were killed.
    RunFrames(1, FrameStep);
    ASSERT_EQ(runtime.Tweens().ActiveCount(), 0u);
    // Time runs past both tweens' natural ends with the component gone, where a leftover callback
    // would still fire.
    Advance(1.0);
}

} // namespace
