/*
 * Plays tween nodes through a running AnimationPlayer and reads the result back from the
 * components they drive. A test adds and links nodes while the scene is being built, starts the
 * clip, then steps whole frames and compares values. Unless a test sets them, the fades run from 0
 * to 1 in 0.5 s, so two steps finish one, and the frame counts below depend on that. The recorded
 * callback names show when the whole clip is done.
 */
#include "animgraph/animations/ColorTweens.h"
#include "animgraph/animations/PunchTweens.h"
#include "animgraph/animations/SlideOutBoundsRectTransform.h"
#include "animgraph/animations/TransformTweens.h"
#include "animgraph/nodes/AutoPlayNode.h"
#include "animgraph/nodes/DebugNode.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/animgraph/GraphFixture.h"
#include "tests/support/GlmAssertions.h"

#include <gtest/gtest.h>

namespace {

using Fendra::Testing::GraphFixture;
using Fendra::Testing::Near;
using Fendra::Testing::Yaw;
using namespace Kinetra::Animations;
using Kinetra::Nodes::AnimationGroupNode;

class TweenNodesTest : public GraphFixture {
protected:
    // A clip answering "Play" whose "Enter" output links the given node.
    template <class T>
    T& InClip(T& node) {
        // Each call adds another clip and keeps a pointer to the newest, so a test can still
        // change the clip's own settings, as the time-scale test does after linking.
        clip = &player->AddNode<AnimationGroupNode>("Play");
        Link(clip->enterPort, node);
        return node;
    }
    CanvasGroupFadeTween& FadeInClip() {
        auto& fade = player->AddNode<CanvasGroupFadeTween>();
        fade.target.component = group;
        return InClip(fade);
    }
    int Lines(const std::string& text) const {
        int count = 0;
        for (const auto& line : log.Lines()) count += line.text == text;
        return count;
    }

    AnimationGroupNode* clip = nullptr;
};

TEST_F(TweenNodesTest, AFadeInAClipShowsItsStartValueFromTheClipsStartAndEasesInOut) {
    Load([&] { FadeInClip(); });
    // 0.3 is neither end of the fade, so the 0 read before any frame has run shows that Play
    // itself wrote the start value.
    group->SetAlpha(0.3f);
    PlayRecorded("Play");
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    Step();
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-5f) << "in-out sine passes half way at half time";
    EXPECT_TRUE(callbacks.empty());
    Step();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(callbacks, std::vector<std::string>{"Play"});
}

class StartValueTest : public TweenNodesTest, public testing::WithParamInterface<bool> {};

TEST_P(StartValueTest, TheStartValueComesWhenBuiltOrWhenTheDelayIsOver) {
    const bool immediately = GetParam();
    Load([&] {
        auto& fade = FadeInClip();
        fade.setFromOnPlay = false;
        fade.setFromImmediately = immediately;
        fade.from = 0.2f;
        fade.delay = 0.5f;
    });
    group->SetAlpha(0.9f);
    player->Play("Play");
    EXPECT_FLOAT_EQ(group->Alpha(), immediately ? 0.2f : 0.9f);
    Step();
    EXPECT_FLOAT_EQ(group->Alpha(), immediately ? 0.2f : 0.9f);
    // The first step ended inside the 0.5 s delay. Two more bring the clock to 0.75 s, 0.25 s into
    // the fade, so alpha is about half way from 0.2 to 1, near 0.6.
    Step(2);
    EXPECT_GT(group->Alpha(), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(NowOrAtStart, StartValueTest, testing::Bool());

TEST_F(TweenNodesTest, TwoYoyoLoopsGoThereAndBackAndCompleteOnceAfterTheirDelay) {
    Load([&] {
        auto& fade = FadeInClip();
        fade.loopCount = 2;
        fade.delay = 0.25f;
        Link(fade.completePort, player->AddNode<Kinetra::Nodes::DebugNode>());
    });
    PlayRecorded("Play");
    // Three steps are the 0.25 s delay plus one 0.5 s loop, so alpha is at its peak; the way back
    // ends at 1.25 s, after the fifth step. The single "Debug" line shows that the complete port
    // fires at the end and not for each loop.
    Step(3);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    Step();
    EXPECT_TRUE(callbacks.empty());
    Step();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(callbacks, std::vector<std::string>{"Play"});
    EXPECT_EQ(Lines("Debug"), 1);
}

TEST_F(TweenNodesTest, AnEndlessTweenNeverCompletesItsClip) {
    Load([&] { FadeInClip().loopCount = -1; });
    PlayRecorded("Play");
    // Ten seconds, the length of twenty loops, with the one tween still active afterwards.
    Step(40);
    EXPECT_TRUE(callbacks.empty());
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 1u);
}

// One row of the table; clipTimeIndependent has no effect when inClip is false, as no clip is made
// then.
struct TimeCase {
    bool clipTimeIndependent;
    bool inClip;
    bool tweenTimeIndependent;
    bool movesAtTimeScaleZero;
};

class TweenTimeTest : public TweenNodesTest, public testing::WithParamInterface<TimeCase> {};

TEST_P(TweenTimeTest, TheClipsTimeSettingOverridesItsTweensAndLoneTweensKeepTheirOwn) {
    const TimeCase c = GetParam();
    // With the scale at 0 the scaled step is 0, so a fade can reach 1 only if it runs on unscaled
    // time. It is set before Load because a lone tween is started by its AutoPlayNode and not by
    // the Play call below.
    Engine::Time::SetTimeScale(0.0f);
    Load([&] {
        // Starts away from 1, so that a final reading of 1 comes from a finished fade.
        group->SetAlpha(0.5f);
        auto& fade = player->AddNode<CanvasGroupFadeTween>();
        fade.target.component = group;
        fade.timeIndependent = c.tweenTimeIndependent;
        if (c.inClip) {
            InClip(fade);
            clip->timeIndependent = c.clipTimeIndependent;
        } else {
            Link(player->AddNode<Kinetra::Nodes::AutoPlayNode>().enterPort, fade);
        }
    });
    if (c.inClip) player->Play("Play");
    Step(2);
    EXPECT_EQ(group->Alpha() == 1.0f, c.movesAtTimeScaleZero);
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenTimeTest,
                         testing::Values(TimeCase{true, true, false, true},
                                         TimeCase{false, true, true, false},
                                         TimeCase{false, false, true, true},
                                         TimeCase{false, false, false, false}));

TEST_F(TweenNodesTest, AClearedTweenStaysWhereItWasWithoutCompleting) {
    Load([&] { Link(FadeInClip().completePort, player->AddNode<Kinetra::Nodes::DebugNode>()); });
    PlayRecorded("Play");
    Step();
    // Stops the fade half way; the four steps after it cover 1 s, far more than the 0.25 s that
    // was left, so a tween still alive would show.
    player->ClearAnimation();
    const float stopped = group->Alpha();
    Step(4);
    EXPECT_FLOAT_EQ(group->Alpha(), stopped);
    EXPECT_EQ(Lines("Debug"), 0);
    EXPECT_TRUE(callbacks.empty());
}

TEST_F(TweenNodesTest, ASlideEndsJustOutsideTheCanvas) {
    SlideOutBoundsRectTransform* slide = nullptr;
    Load([&] {
        auto& canvas = menu->AddComponent<Engine::Canvas>();
        canvas.SetReferenceResolution({1080.0f, 1920.0f});
        panelRect->SetSizeDelta({200.0f, 100.0f});
        panel->GetTransform().SetLocalScale(glm::vec3(0.5f));
        slide = &player->AddNode<SlideOutBoundsRectTransform>();
        slide->target.component = panelRect;
        slide->direction = {1.0f, 0.0f};
        InClip(*slide);
    });
    // Half the canvas plus half the panel: 540 + 100 = 640. The 0.5 scale set above does not enter
    // the sum (it would give 590); Play brings the scale to 1, so the panel at full size just
    // clears the edge.
    EXPECT_TRUE(Near(slide->EndPoint(), glm::vec3(640.0f, 0.0f, 0.0f)));
    PlayRecorded("Play");
    EXPECT_TRUE(Near(panel->GetTransform().LocalScale(), glm::vec3(1.0f)));
    Step(2);
    EXPECT_TRUE(Near(panel->GetTransform().LocalPosition(), glm::vec3(640.0f, 0.0f, 0.0f)));
    EXPECT_EQ(callbacks, std::vector<std::string>{"Play"});
}

// Each kind with an end value reaches it on its own property.
TEST_F(TweenNodesTest, EveryKindMovesItsOwnProperty) {
    Engine::Image* image = nullptr;
    Engine::MeshRenderer* mesh = nullptr;
    Engine::Transform* world = nullptr;
    Load([&] {
        image = &panel->AddComponent<Engine::Image>();
        mesh = &panel->AddComponent<Engine::MeshRenderer>();
        world = &menu->CreateChild("Thing").GetTransform();
        // Moves the parent off the origin so that world and local positions differ: the world
        // target (3, 4, 5) is (-7, 4, 5) locally, and a move that ignored local = false would end
        // elsewhere.
        menu->GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
        auto& clipNode = player->AddNode<AnimationGroupNode>("Play");
        const auto add = [&](Kinetra::Core::TweenData& node) { Link(clipNode.enterPort, node); };
        // Its end colour is left at the default, which the checks below expect to be opaque red.
        auto& color = player->AddNode<GraphicColorTween>();
        color.target.component = image;
        add(color);
        auto& sprite = player->AddNode<SpriteRendererColorTween>();
        sprite.target.component = mesh;
        sprite.to = {0.0f, 0.0f, 1.0f, 1.0f};
        add(sprite);
        auto& move = player->AddNode<MoveTween>();
        move.target.component = world;
        move.local = false;
        move.to = {3.0f, 4.0f, 5.0f};
        add(move);
        auto& rectMove = player->AddNode<MoveTween>();
        rectMove.target.component = panelRect;
        rectMove.transformType = MoveTween::TransformType::RectTransform;
        rectMove.from = {10.0f, 0.0f, 0.0f};
        rectMove.to = {30.0f, 40.0f, 0.0f};
        add(rectMove);
        auto& rotate = player->AddNode<RotateTween>();
        rotate.target.component = world;
        rotate.to = {0.0f, 90.0f, 0.0f};
        add(rotate);
        auto& scale = player->AddNode<ScaleTween>();
        scale.target.component = world;
        scale.to = {2.0f, 2.0f, 2.0f};
        add(scale);
    });
    PlayRecorded("Play");
    Step(2);
    EXPECT_TRUE(Near(glm::vec3(image->Color()), glm::vec3(1.0f, 0.0f, 0.0f)));
    EXPECT_FLOAT_EQ(image->Color().a, 1.0f);
    EXPECT_TRUE(Near(mesh->GetMaterial().color, glm::vec3(0.0f, 0.0f, 1.0f)));
    EXPECT_TRUE(Near(world->Position(), glm::vec3(3.0f, 4.0f, 5.0f)));
    EXPECT_TRUE(Near(panelRect->LocalPosition(), glm::vec3(30.0f, 40.0f, 0.0f)));
    EXPECT_NEAR(Yaw(world->LocalRotation()), 90.0f, 1e-2f);
    EXPECT_TRUE(Near(world->LocalScale(), glm::vec3(2.0f)));
    EXPECT_EQ(callbacks, std::vector<std::string>{"Play"});
}

TEST_F(TweenNodesTest, PunchesSwingAwayAndComeBackToTheirStart) {
    Engine::Transform* thing = nullptr;
    Load([&] {
        thing = &menu->CreateChild("Thing").GetTransform();
        auto& clipNode = player->AddNode<AnimationGroupNode>("Play");
        auto& position = player->AddNode<PunchPositionTween>();
        position.target.component = thing;
        position.from = {1.0f, 0.0f, 0.0f};
        auto& rotation = player->AddNode<PunchRotationTween>();
        rotation.target.component = thing;
        rotation.punch = {0.0f, 0.0f, 30.0f};
        auto& scale = player->AddNode<PunchScaleTween>();
        scale.target.component = thing;
        // Without a start value of its own the punch swings around the scale the object has at
        // play time, here the 3 set after Load.
        scale.setFromOnPlay = false;
        // The list type is spelled out because the three pointers have different types and none
        // could be deduced.
        for (Kinetra::Core::TweenData* node :
             std::initializer_list<Kinetra::Core::TweenData*>{&position, &rotation, &scale})
            Link(clipNode.enterPort, *node);
    });
    thing->SetLocalScale(glm::vec3(3.0f));
    PlayRecorded("Play");
    EXPECT_TRUE(Near(thing->Position(), glm::vec3(1.0f, 0.0f, 0.0f)));
    // Short frames catch the swing 0.1 s in, while it is under way; the two long steps then bring
    // the total to 0.6 s, by which the object is back at rest.
    RunFrames(6, 1.0 / 60.0);
    EXPECT_GT(glm::length(thing->Position() - glm::vec3(1.0f, 0.0f, 0.0f)), 0.01f);
    EXPECT_GT(thing->LocalScale().x, 3.0f);
    Step(2);
    EXPECT_TRUE(Near(thing->Position(), glm::vec3(1.0f, 0.0f, 0.0f)));
    EXPECT_NEAR(glm::angle(thing->LocalRotation()), 0.0f, 1e-3f);
    EXPECT_TRUE(Near(thing->LocalScale(), glm::vec3(3.0f)));
    EXPECT_EQ(callbacks, std::vector<std::string>{"Play"});
}

} // namespace
