/*
 * Builds small graphs on an `AnimationPlayer`, steps them through quarter-second frames and checks
 * which nodes run, when a clip completes and what a trigger cancels. Nodes are added and linked
 * while the scene loads; then a clip is entered by its event name, or by auto start, and `Step`
 * moves time on. Results are read from `callbacks` for plays begun with `PlayRecorded`, from
 * `completions` once `RecordCompletions` has been called, and from the log through `Lines`.
 * `RecordCompletions` therefore has to come before the frame in which a completion is expected.
 */
#include "animgraph/animations/ColorTweens.h"
#include "animgraph/animations/TransformTweens.h"
#include "animgraph/nodes/AnimationGroupNode.h"
#include "animgraph/nodes/AutoPlayNode.h"
#include "animgraph/nodes/DebugNode.h"
#include "animgraph/nodes/DelayNode.h"
#include "animgraph/nodes/EventCallbackNode.h"
#include "animgraph/nodes/IGraphMessageReceiver.h"
#include "animgraph/nodes/TriggerPlayEvent.h"
#include "engine/time/Time.h"
#include "tests/animgraph/GraphFixture.h"

#include <gtest/gtest.h>

namespace {

using Fendra::Testing::GraphFixture;
using Kinetra::Animations::CanvasGroupFadeTween;
using Kinetra::Animations::ScaleTween;
using Kinetra::Nodes::AnimationGroupNode;
using Kinetra::Nodes::AutoPlayNode;
using Kinetra::Nodes::DebugNode;
using Kinetra::Nodes::DelayNode;
using Kinetra::Nodes::EventCallbackNode;
using Kinetra::Nodes::TriggerPlayEvent;

// Takes the one graph message "OnMenuShown".
class MessageRecorder final : public Engine::Component, public Kinetra::Nodes::IGraphMessageReceiver {
public:
    // Must be set before a message arrives, since calling an empty `std::function` throws.
    std::function<void(std::string_view)> onMessage;
    std::span<const std::string_view> GraphMessages() const override {
        static constexpr std::string_view Messages[] = {"OnMenuShown"};
        return Messages;
    }
    void OnGraphMessage(std::string_view message) override { onMessage(message); }
};

class FlowNodesTest : public GraphFixture {
protected:
    // Needs `player` and `group`, so it is called from inside the loading callback. The player
    // holds its nodes by pointer, so the returned reference stays good while more nodes are added.
    CanvasGroupFadeTween& Fade(float seconds) {
        auto& fade = player->AddNode<CanvasGroupFadeTween>();
        fade.target.component = group;
        fade.duration = seconds;
        return fade;
    }
    ScaleTween& Scale(float seconds) {
        auto& scale = player->AddNode<ScaleTween>();
        scale.target.component = &panel->GetTransform();
        scale.duration = seconds;
        return scale;
    }
    DebugNode& Log(const std::string& text) {
        auto& debug = player->AddNode<DebugNode>();
        debug.value = text;
        return debug;
    }
    // Counts the lines whose whole text equals `text`, over the entire log of the test; each
    // comparison adds 0 or 1.
    int Lines(const std::string& text) const {
        int count = 0;
        for (const auto& line : log.Lines()) count += line.text == text;
        return count;
    }
};

TEST_F(FlowNodesTest, AClipCompletesOnceAfterItsLongestTween) {
    Load([&] {
        auto& clip = player->AddNode<AnimationGroupNode>("Play");
        Link(clip.enterPort, Fade(0.5f));
        Link(clip.enterPort, Scale(1.0f));
    });
    RecordCompletions();
    PlayRecorded("Play");
    // Three frames make 0.75 s: the 0.5 s fade is over but the 1 s scale is not, so nothing is
    // reported yet. The fourth frame ends the scale and with it the clip, and four more show that
    // it is not reported again.
    Step(3);
    EXPECT_TRUE(callbacks.empty());
    Step();
    EXPECT_EQ(callbacks, std::vector<std::string>{"Play"});
    Step(4);
    EXPECT_EQ(completions, std::vector<std::string>{"Play"});
}

TEST_F(FlowNodesTest, AClipWithoutTweensPlaysItsLinksButNeverCompletes) {
    // The clip's only link leads to a log node, so there is no tween whose end could complete it,
    // even after eight frames.
    Load([&] { Link(player->AddNode<AnimationGroupNode>("Play").enterPort, Log("entered")); });
    PlayRecorded("Play");
    Step(8);
    EXPECT_EQ(Lines("entered"), 1);
    EXPECT_TRUE(callbacks.empty());
}

TEST_F(FlowNodesTest, ATweenEnteredTwiceCompletesTheClipOnItsFirstCompletion) {
    Load([&] {
        auto& clip = player->AddNode<AnimationGroupNode>("Play");
        auto& first = Fade(0.5f);
        auto& twice = Scale(0.5f);
        Link(clip.enterPort, first);
        Link(clip.enterPort, twice);
        // The clip enters `twice` at the start, and the end of `first` enters it again. Both
        // tweens last 0.5 s, so by frame 2 `twice` has completed once, and its second play runs on
        // after that.
        Link(first.completePort, twice);
        Link(twice.completePort, Log("scaled"));
    });
    PlayRecorded("Play");
    Step(2);
    EXPECT_EQ(callbacks, std::vector<std::string>{"Play"});
    EXPECT_EQ(Lines("scaled"), 1);
    Step(3);
    EXPECT_EQ(Lines("scaled"), 2) << "the second play still performs \"Complete\"";
    EXPECT_EQ(callbacks.size(), 1u);
}

TEST_F(FlowNodesTest, AClipReportsItsOwnEventWhenEnteredByALink) {
    Load([&] {
        auto& start = player->AddNode<AnimationGroupNode>("Start");
        auto& inner = player->AddNode<AnimationGroupNode>("Inner");
        // "Start" leads only to the inner clip and has no tween of its own, so "Inner" is the one
        // completion to expect.
        Link(start.enterPort, inner);
        Link(inner.enterPort, Fade(0.5f));
        Link(inner.completePort, Log("inner complete"));
    });
    RecordCompletions();
    player->Play("Start");
    Step(3);
    EXPECT_EQ(completions, std::vector<std::string>{"Inner"});
    EXPECT_EQ(Lines("inner complete"), 1);
}

// The parameter is the delay's `timeIndependent` flag.
class DelayTimeTest : public FlowNodesTest, public testing::WithParamInterface<bool> {};

TEST_P(DelayTimeTest, DelaysHoldAtTimeScaleZeroUnlessTimeIndependent) {
    const bool timeIndependent = GetParam();
    Load([&] {
        auto& delay = player->AddNode<DelayNode>(0.5f);
        delay.timeIndependent = timeIndependent;
        Link(player->AddNode<AnimationGroupNode>("Play").enterPort, delay);
        Link(delay.enterPort, Log("waited"));
    });
    // At scale 0 three frames still take 0.75 s of real time, enough for a 0.5 s delay that
    // ignores the scale, while a scaled delay does not advance at all.
    Engine::Time::SetTimeScale(0.0f);
    player->Play("Play");
    Step(3);
    EXPECT_EQ(Lines("waited"), timeIndependent ? 1 : 0);
    // The scale belongs to the engine and not to this test, so it has to go back to 1. The
    // expectation above does not end the test on failure, so this line is reached either way. The
    // three frames that follow let the held delay finish and show that the other does not fire
    // twice.
    Engine::Time::SetTimeScale(1.0f);
    Step(3);
    EXPECT_EQ(Lines("waited"), 1);
}

INSTANTIATE_TEST_SUITE_P(RealAndScaledTime, DelayTimeTest, testing::Bool());

TEST_F(FlowNodesTest, ATriggerStopsTheFlowThatReachedItAndDropsItsCallback) {
    Load([&] {
        auto& play = player->AddNode<AnimationGroupNode>("Play");
        auto& fade = Fade(0.5f);
        auto& delay = player->AddNode<DelayNode>(0.25f);
        auto& trigger = player->AddNode<TriggerPlayEvent>("Other");
        Link(play.enterPort, fade);
        Link(play.enterPort, delay);
        Link(delay.enterPort, trigger);
        Link(player->AddNode<AnimationGroupNode>("Other").enterPort, Log("other"));
    });
    RecordCompletions();
    PlayRecorded("Play");
    // The delay reaches the trigger after 0.25 s, with the fade still running. Six frames make 1.5
    // s, ample for the 0.5 s fade to complete and report had it not been killed.
    Step(6);
    EXPECT_EQ(Lines("other"), 1);
    EXPECT_TRUE(completions.empty()) << "the fade was killed with the flow";
    EXPECT_TRUE(callbacks.empty());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f) << "left where the trigger stopped it";
}

TEST_F(FlowNodesTest, NothingOfTheCancelledFlowRunsAfterATrigger) {
    Load([&] {
        auto& play = player->AddNode<AnimationGroupNode>("Play");
        auto& first = Scale(0.25f);
        // The order of these links matters: the trigger is entered first, so the log node and the
        // scale behind it show whether the cancelled flow goes on.
        Link(play.enterPort, player->AddNode<TriggerPlayEvent>("Other"));
        Link(play.enterPort, Log("after the trigger"));
        Link(play.enterPort, first);
        auto& other = player->AddNode<AnimationGroupNode>("Other");
        auto& fade = Fade(0.25f);
        Link(other.enterPort, fade);
        Link(fade.completePort, player->AddNode<TriggerPlayEvent>("Last"));
        Link(player->AddNode<AnimationGroupNode>("Last").enterPort, Log("last"));
    });
    RecordCompletions();
    player->Play("Play");
    EXPECT_EQ(Lines("after the trigger"), 0);
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 1u) << "only the fade of \"Other\"";
    // The 0.25 s fade ends within these frames and enters the trigger for "Last". That cancels
    // "Other" before it can report, and "Last" has no tween to complete.
    Step(2);
    EXPECT_EQ(Lines("last"), 1);
    EXPECT_TRUE(completions.empty()) << "the trigger behind the fade cancelled its clip";
}

TEST_F(FlowNodesTest, AutoStartRunsOnTheFirstFrameAfterEveryClipHasGatheredItsTweens) {
    Load([&] {
        // Added before the clip it enters, so running it before the clips have gathered their
        // tweens would show up here.
        auto& autoStart = player->AddNode<AutoPlayNode>();
        auto& clip = player->AddNode<AnimationGroupNode>("Auto");
        Link(autoStart.enterPort, Log("auto"));
        Link(autoStart.enterPort, clip);
        Link(clip.enterPort, Fade(0.5f));
    });
    // Nothing is played or stepped by hand before this line; loading has already run the first
    // frame.
    EXPECT_EQ(Lines("auto"), 1);
    EXPECT_NEAR(group->Alpha(), 0.0f, 0.01f) << "the clip had gathered its tween when auto start entered it";
    RecordCompletions();
    Step(2);
    EXPECT_EQ(completions, std::vector<std::string>{"Auto"});
}

TEST_F(FlowNodesTest, AutoStartInsideTheFirstPlayIsClearedAtOnce) {
    // Set up by hand because the menu must be inactive before the player is added, and
    // `setAutoActiveOnPlay` off. Auto start then happens within the `Play` call below.
    LoadScene("Graph", [&](Engine::Scene& scene) {
        menu = &scene.CreateGameObject("Menu");
        panel = &menu->CreateChild("Panel");
        group = &panel->AddComponent<Engine::CanvasGroup>();
        menu->SetActive(false);
        player = &menu->AddComponent<Kinetra::Core::AnimationPlayer>();
        player->setAutoActiveOnPlay = false;
        auto& clip = player->AddNode<AnimationGroupNode>("Auto");
        Link(player->AddNode<AutoPlayNode>().enterPort, clip);
        Link(clip.enterPort, Fade(0.5f));
    });
    RecordCompletions();
    // No clip has this name. The call still clears the flow that auto start has just begun, so the
    // 0.5 s fade never completes in the four frames that follow.
    player->Play("Nothing");
    Step(4);
    EXPECT_TRUE(completions.empty());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f) << "killed at its first value";
}

TEST_F(FlowNodesTest, LogAndCallbackNodes) {
    std::vector<std::string> calls;
    Load([&] {
        auto& clip = player->AddNode<AnimationGroupNode>("Play");
        Link(clip.enterPort, player->AddNode<DebugNode>());
        auto& callback = player->AddNode<EventCallbackNode>();
        // Listeners and actions are added in turn to show that they run in one common order, not
        // one sort after the other.
        callback.onEnterEvent.AddListener([&] { calls.push_back("first"); });
        callback.onEnterEvent.AddAction(
            {Kinetra::Core::CallbackActionKind::SendMessage, "OnMenuShown", "Menu"});
        callback.onEnterEvent.AddListener([&] { calls.push_back("third"); });
        Link(clip.enterPort, callback);
    });
    menu->AddComponent<MessageRecorder>().onMessage = [&](std::string_view) { calls.push_back("message"); };
    player->Play("Play");
    // This node was given no value, so it writes its default text.
    EXPECT_EQ(Lines("Debug"), 1);
    EXPECT_EQ(log.Lines().back().level, Engine::LogLevel::Info);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "message", "third"}));
}

} // namespace
