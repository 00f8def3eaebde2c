/*
 * Takes an AnimationPlayer through its life: initializing nodes, playing clips by event name,
 * calling back, being awaited by a routine, being disabled or destroyed, and filling itself from a
 * graph asset. Recording nodes write into the fixture's journal, so the order of calls can be
 * compared as a list, while short fades give the clips a known length. The runtime's counts of
 * active tweens and routines show whether work outlives the player that started it.
 */
#include "animgraph/core/AnimationPlayer.h"

#include "animgraph/animations/ColorTweens.h"
#include "animgraph/core/AnimationGraph.h"
#include "animgraph/nodes/AnimationGroupNode.h"
#include "animgraph/nodes/DelayNode.h"
#include "animgraph/nodes/TriggerPlayEvent.h"
#include "engine/runtime/Runtime.h"
#include "tests/animgraph/GraphFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string_view>

namespace {

using Fendra::Testing::GraphFixture;
using Kinetra::Animations::CanvasGroupFadeTween;
using Kinetra::Nodes::AnimationGroupNode;

// Notes its initialization and entries in a shared journal.
class RecordingNode final : public Kinetra::Core::BaseNode {
public:
    // The journal is held by reference, so it must outlive every call the player makes to this
    // node.
    RecordingNode(std::vector<std::string>& journal, std::string label, int priority)
        : _journal(journal), _label(std::move(label)), _priority(priority) {}

    Kinetra::Core::NodePortOutput output{"Enter"};

    void Initialize(Kinetra::Core::AnimationPlayer& player) override {
        _journal.push_back("init " + _label);
        BaseNode::Initialize(player);
    }
    void OnInitializeCompleted() override { _journal.push_back("completed " + _label); }
    int GetPriority() const override { return _priority; }
    Kinetra::Core::NodePortOutput* GetMainOutput() override { return &output; }
    // Only takes a note and does not go on through output, so a chain of nodes ends here.
    void EnterNode(const std::string& name) override {
        _journal.push_back("enter " + _label + " via " + name);
    }
    std::string_view Kind() const override { return "RecordingNode"; }

private:
    std::vector<std::string>& _journal;
    std::string _label;
    int _priority;
};

class AnimationPlayerTest : public GraphFixture {
protected:
    // A clip answering "Play" that fades the panel in over 0.5 s.
    AnimationGroupNode& FadeClip(const std::string& eventName = "Play") {
        auto& clip = player->AddNode<AnimationGroupNode>(eventName);
        auto& fade = player->AddNode<CanvasGroupFadeTween>();
        fade.target.component = group;
        Link(clip.enterPort, fade);
        return clip;
    }

    std::vector<std::string> journal;
};

TEST_F(AnimationPlayerTest, InitializesByDescendingPriorityKeepingListOrderAmongEquals) {
    Load([&] {
        player->AddNode<RecordingNode>(journal, "auto", -10);
        player->AddNode<RecordingNode>(journal, "group", 0);
        player->AddNode<RecordingNode>(journal, "tween", 10);
        player->AddNode<RecordingNode>(journal, "log", 0);
    });
    // There are two passes: all four nodes are initialized before the first is told of completion,
    // and both passes follow the same order. "group" and "log" share priority 0 and keep the order
    // they were added in. Four nodes with two notes each give the 8 checked below.
    EXPECT_EQ(journal, (std::vector<std::string>{"init tween", "init group", "init log", "init auto",
                                                 "completed tween", "completed group", "completed log",
                                                 "completed auto"}));
    EXPECT_TRUE(player->Initialized());
    Step();
    EXPECT_EQ(journal.size(), 8u) << "initialization runs once";
}

TEST_F(AnimationPlayerTest, PerformingAPortEntersLinkedNodesInOrderAndPassesUnknownIdsBy) {
    Load([&] {
        auto& clip = player->AddNode<AnimationGroupNode>();
        auto& first = player->AddNode<RecordingNode>(journal, "first", 0);
        auto& second = player->AddNode<RecordingNode>(journal, "second", 0);
        Link(clip.enterPort, first);
        // Placed between two real links so that the test shows the walk goes on past an id with no
        // node.
        clip.enterPort.TryAddConnection("no such node");
        Link(clip.enterPort, second);
    });
    journal.clear();
    player->Play("Play");
    EXPECT_EQ(journal, (std::vector<std::string>{"enter first via Enter", "enter second via Enter"}));
}

TEST_F(AnimationPlayerTest, APlayWithoutCallbackDropsTheCallbackOfTheOneBefore) {
    Load([&] { FadeClip(); });
    RecordCompletions();
    PlayRecorded("Play");
    Step();
    // Comes half way through the 0.5 s fade. The 1 s that follows is long enough for both runs to
    // end, yet one completion is reported and the first callback is gone.
    player->Play("Play");
    Step(4);
    EXPECT_TRUE(callbacks.empty());
    EXPECT_EQ(completions, std::vector<std::string>{"Play"});
}

TEST_F(AnimationPlayerTest, TheCallbackIsCalledByTheFirstClipToCompleteWhateverItsName) {
    Load([&] { FadeClip("Play"); });
    // Starts no clip, but the callback stays stored and waits for the next completion.
    PlayRecorded("Missing");
    Step(4);
    EXPECT_TRUE(callbacks.empty()) << "no clip answers \"Missing\"";
    // A clip started by other means than Play still reports to the waiting callback.
    player->OnPlayEvent.Invoke("Play");
    Step(4);
    EXPECT_EQ(callbacks, std::vector<std::string>{"Play"});
}

TEST_F(AnimationPlayerTest, APlayMadeByTheCallbackKeepsItsOwnCallback) {
    Load([&] { FadeClip(); });
    // The outer callback stores a new one while it is being called. Were the player to clear its
    // stored callback after the call, the new one would be lost and the list would stay empty.
    player->Play("Play", [this](const std::string&) { PlayRecorded("Play"); });
    Step(2);
    EXPECT_TRUE(callbacks.empty());
    Step(3);
    EXPECT_EQ(callbacks, std::vector<std::string>{"Play"});
}

// Both parameters are references that the coroutine keeps, so the player and the journal must
// outlive it. The second wait names an event with no clip, but a completing clip of another name
// can end it, as with a plain callback, so it is stopping the routine that keeps "never" out of
// the journal once "Play" runs again.
Engine::Routine ShowThenHide(Kinetra::Core::AnimationPlayer& player, std::vector<std::string>& journal) {
    co_await player.PlayAndWait("Play");
    journal.push_back("shown");
    co_await player.PlayAndWait("Missing");
    journal.push_back("never");
}

TEST_F(AnimationPlayerTest, ARoutineWaitsForAClipAndMayBeStoppedWhileItWaits) {
    Load([&] { FadeClip(); });
    const Engine::RoutineHandle routine = player->StartRoutine(ShowThenHide(*player, journal));
    // The fade ends in the second frame, but tweens run after the routines, so the waiting routine
    // goes on in the third.
    Step(2);
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_EQ(journal, std::vector<std::string>{"shown"});
    player->StopRoutine(routine);
    player->OnPlayEvent.Invoke("Play");
    Step(4);
    EXPECT_EQ(journal, std::vector<std::string>{"shown"}) << "the stopped wait's callback ran harmlessly";
}

TEST_F(AnimationPlayerTest, PlayActivatesAnInactiveObjectOnlyWhenAskedTo) {
    Load();
    for (const bool autoActive : {true, false}) {
        SCOPED_TRACE(autoActive);
        menu->SetActive(false);
        player->setAutoActiveOnPlay = autoActive;
        std::vector<std::string> raised;
        const auto handle =
            player->OnPlayEvent.Subscribe([&](const std::string& name) { raised.push_back(name); });
        player->Play("Enter");
        EXPECT_EQ(menu->ActiveSelf(), autoActive);
        EXPECT_EQ(raised, std::vector<std::string>{"Enter"});
        // The handler refers to raised, which lives for one pass of the loop, so it must be gone
        // before the next pass plays.
        player->OnPlayEvent.Unsubscribe(handle);
    }
}

TEST_F(AnimationPlayerTest, DisablingMidClipLeavesNoTweenOrWaitRunning) {
    Load([&] {
        FadeClip();
        // A second clip for the same event, so that one Play starts both a tween and a waiting
        // routine; the asserts below make sure both exist before the player is disabled.
        Link(player->AddNode<AnimationGroupNode>("Play").enterPort,
             player->AddNode<Kinetra::Nodes::DelayNode>());
    });
    player->Play("Play");
    ASSERT_EQ(runtime.Tweens().ActiveCount(), 1u);
    ASSERT_EQ(runtime.Routines().Count(), 1u);
    player->SetEnabled(false);
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 0u);
    EXPECT_EQ(runtime.Routines().Count(), 0u);
}

TEST_F(AnimationPlayerTest, DestroyingThePlayerMidClipLeavesNothingThatTouchesIt) {
    Load([&] {
        FadeClip();
        Link(player->AddNode<AnimationGroupNode>("Play").enterPort,
             player->AddNode<Kinetra::Nodes::DelayNode>());
    });
    PlayRecorded("Play");
    Engine::Destroy(*player);
    Step(6);
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 0u);
    EXPECT_EQ(runtime.Routines().Count(), 0u);
    EXPECT_TRUE(callbacks.empty());
}

// The clip's "Enter" and the short fade's "Complete" both reach the long fade, which then runs two tweens
// whose completions both call back into it.
TEST_F(AnimationPlayerTest, DestroyingThePlayerKillsEveryTweenOfANodeEnteredTwice) {
    Load([&] {
        auto& clip = player->AddNode<AnimationGroupNode>("Play");
        auto& longFade = player->AddNode<CanvasGroupFadeTween>();
        auto& shortFade = player->AddNode<CanvasGroupFadeTween>();
        longFade.duration = 2.0f;
        shortFade.duration = 0.25f;
        longFade.target.component = group;
        shortFade.target.component = group;
        Link(clip.enterPort, longFade);
        Link(clip.enterPort, shortFade);
        Link(shortFade.completePort, longFade);
    });
    PlayRecorded("Play");
    // The short fade ends in this frame and enters the long one again, leaving two 2 s tweens. A
    // player that remembered only the node's latest tween would leave the first running, and the
    // ten steps at the end, 2.5 s, are long enough for it to complete.
    Step();
    ASSERT_EQ(runtime.Tweens().ActiveCount(), 2u) << "the long fade entered again";
    Engine::Destroy(*player);
    Step();
    ASSERT_EQ(runtime.Tweens().ActiveCount(), 0u);
    Step(10);
    EXPECT_TRUE(callbacks.empty());
}

TEST_F(AnimationPlayerTest, DestroyingATargetMidClipStopsItsTweenAndTheClipNeverCompletes) {
    Load([&] { FadeClip(); });
    PlayRecorded("Play");
    Engine::Destroy(*panel);
    Step(4);
    EXPECT_TRUE(callbacks.empty());
}

TEST_F(AnimationPlayerTest, ATriggerThatReplaysItsOwnClipWithoutAWaitIsStoppedWithAnError) {
    Load([&] {
        auto& clip = player->AddNode<AnimationGroupNode>("Play");
        // The trigger raises the event that entered it, inside the same Play call, with no frame
        // between rounds. The loop is therefore cut within Play, and the test needs no step to see
        // the error.
        Link(clip.enterPort, player->AddNode<Kinetra::Nodes::TriggerPlayEvent>("Play"));
    });
    player->Play("Play");
    EXPECT_TRUE(log.Contains("Menu: \"Play\" is played over and over without a wait; the graph stops here"));
}

TEST_F(AnimationPlayerTest, NodeListChangesAreAnnouncedAndLateNodesAreNotRegistered) {
    int changes = 0;
    RecordingNode* firstNode = nullptr;
    Load([&] {
        player->OnNodesChange.Subscribe([&] { ++changes; });
        firstNode = &player->AddNode<RecordingNode>(journal, "first", 0);
    });
    RecordingNode& first = *firstNode;
    // Added after the first frame, when nodes are registered: it can be selected and counts in
    // GetNodes, but lookup by id does not find it.
    auto& late = player->AddNode<RecordingNode>(journal, "late", 0);
    player->SetCurrentSelectedID(late.ID());
    EXPECT_EQ(player->CurrentSelectedID(), late.ID());

    Kinetra::Core::BaseNode* found = nullptr;
    EXPECT_TRUE(player->GetNodeByID(first.ID(), found));
    EXPECT_EQ(found, &first);
    EXPECT_FALSE(player->GetNodeByID(late.ID(), found));

    RecordingNode stranger(journal, "stranger", 0);
    EXPECT_FALSE(player->TryRemoveNode(stranger));
    const std::string removedId = first.ID();
    EXPECT_TRUE(player->TryRemoveNode(first));
    EXPECT_FALSE(player->GetNodeByID(removedId, found));
    EXPECT_EQ(player->GetNodes().size(), 1u);
    EXPECT_EQ(changes, 4);
}

// A reader standing for the graph files: "Fade" is a clip that fades a target found by path, and any
// other name is refused.
std::optional<Kinetra::Core::LoadedGraph> ReadFadeAsset(std::string_view name) {
    if (name != "Fade") return std::nullopt;
    Kinetra::Core::LoadedGraph loaded{"Fade.graph", {}};
    loaded.graph.setAutoActiveOnPlay = false;
    auto clip = std::make_unique<AnimationGroupNode>("Enter");
    auto fade = std::make_unique<CanvasGroupFadeTween>();
    fade->target.path = "Panel";
    fade->from = 1.0f;
    fade->to = 0.25f;
    // Links by id while both pointers are still held; the moves below leave them null.
    clip->enterPort.TryAddConnection(fade->ID());
    loaded.graph.nodes.push_back(std::move(clip));
    loaded.graph.nodes.push_back(std::move(fade));
    return loaded;
}

TEST_F(AnimationPlayerTest, AGraphAssetComesFromTheInstalledReaderAndWithoutOneThePlayerSaysSo) {
    // The reader is shared by all players, so it is in place before Load and set back to null
    // further down, which keeps it out of later tests.
    Kinetra::Core::AnimationPlayer::SetGraphAssetReader(&ReadFadeAsset);
    Load([&] { player->graphAsset = "Fade"; });
    EXPECT_EQ(player->GetNodes().size(), 2u);
    EXPECT_FALSE(player->setAutoActiveOnPlay) << "the asset's settings replace the defaults";
    EXPECT_EQ(player->GraphFile(), "Fade.graph");
    PlayRecorded("Enter");
    Step(4);
    EXPECT_EQ(callbacks, std::vector<std::string>{"Enter"});
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);

    auto& refused = menu->AddComponent<Kinetra::Core::AnimationPlayer>();
    refused.graphAsset = "Other";
    EXPECT_TRUE(refused.GetNodes().empty());

    Kinetra::Core::AnimationPlayer::SetGraphAssetReader(nullptr);
    // Drops what the refused asset may have logged, since the count below expects a single line.
    log.Clear();
    auto& unread = menu->AddComponent<Kinetra::Core::AnimationPlayer>();
    unread.graphAsset = "Fade";
    unread.Play("Enter");
    EXPECT_TRUE(unread.GetNodes().empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "graph \"Fade\": no graph reader is installed; the player stays empty");
}

} // namespace
