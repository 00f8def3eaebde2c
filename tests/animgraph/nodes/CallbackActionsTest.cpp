// The actions an event-callback node runs: each reaches what answers it, and one that nothing answers is
// a warning naming the graph, the node and the field, never a silent no-op.

#include "animgraph/nodes/AnimationGroupNode.h"
#include "animgraph/nodes/CallbackAnswers.h"
#include "animgraph/nodes/EventCallbackNode.h"
#include "animgraph/nodes/IGraphMessageReceiver.h"
#include "engine/core/GameObject.h"
#include "tests/animgraph/GraphFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Kinetra::Core::CallbackAction;
using Kinetra::Core::CallbackActionKind;

// Takes "Bounce" and no other message, which is what lets the table tell a message taken from one
// not taken. `heard` has to be set before a message arrives, as it is used without a null check.
class Takes final : public Engine::Component, public Kinetra::Nodes::IGraphMessageReceiver {
public:
    std::vector<std::string>* heard = nullptr;
    std::span<const std::string_view> GraphMessages() const override {
        // Static, because the returned span only points at the array and would dangle if the array
        // were local to the call.
        static constexpr std::string_view Messages[] = {"Bounce"};
        return Messages;
    }
    void OnGraphMessage(std::string_view message) override { heard->emplace_back(message); }
};

// One action and everything it should cause. `heard` is compared as a whole, so an answer that
// runs twice fails the case.
struct Case {
    const char* what;
    CallbackAction action;
    // What the answers heard, or the message's receivers.
    std::vector<std::string> heard;
    // The end of the one warning, or "" for none.
    const char* warning;
};

// The warnings all say `onEnterEvent[0]` because each case installs a single action. In a
// "SendMessage" action the message comes before the path of the object that receives it. The
// haptic case expects neither an answer nor a warning.
const Case Cases[] = {
    {"a known sound", {CallbackActionKind::PlaySound, "Coins", ""}, {"sound Coins"}, ""},
    {"an unknown sound",
     {CallbackActionKind::PlaySound, "Gong", ""},
     {},
     R"(field "onEnterEvent[0].sound": no sound is named "Gong"; the callback does nothing)"},
    {"a menu opened", {CallbackActionKind::OpenMenu, "Settings", ""}, {"open Settings"}, ""},
    {"a menu closed", {CallbackActionKind::CloseMenu, "Settings", ""}, {"close Settings"}, ""},
    {"an unknown menu",
     {CallbackActionKind::CloseMenu, "Shop", ""},
     {},
     R"(field "onEnterEvent[0].menu": no menu is named "Shop"; the callback does nothing)"},
    {"a haptic preset", {CallbackActionKind::PlayHaptic, "LightImpact", ""}, {}, ""},
    {"a message taken", {CallbackActionKind::SendMessage, "Bounce", "Menu/Panel"}, {"Bounce"}, ""},
    {"a message not taken",
     {CallbackActionKind::SendMessage, "Spin", "Menu/Panel"},
     {},
     R"(field "onEnterEvent[0].message": no component of "Menu/Panel" takes "Spin"; the callback does nothing)"},
    {"a path to nothing",
     {CallbackActionKind::SendMessage, "Bounce", "Menu/Nowhere"},
     {},
     R"(field "onEnterEvent[0].path": "Menu/Nowhere" finds no object; the callback does nothing)"},
};

class CallbackActionsTest : public Fendra::Testing::GraphFixture {
protected:
    // The installed answers capture the fixture that made them, so they are replaced by empty ones
    // before it is gone. This also lets the next test begin without answers.
    ~CallbackActionsTest() override { Kinetra::Nodes::SetCallbackAnswers({}); }

    void AnswerKnownNames() {
        Kinetra::Nodes::CallbackAnswers answers;
        // Makes an answer that knows one name. The inner lambda copies `verb` and `known` because
        // it outlives this call. `answer("sound", "Coins")` given "Coins" records "sound Coins"
        // and returns true; given "Gong" it records nothing and returns false, which leads to the
        // warning.
        const auto answer = [this](std::string verb, std::string known) {
            return [this, verb, known](const std::string& name) {
                if (name != known) return false;
                heard.push_back(verb + " " + name);
                return true;
            };
        };
        answers.playSound = answer("sound", "Coins");
        answers.openMenu = answer("open", "Settings");
        answers.closeMenu = answer("close", "Settings");
        Kinetra::Nodes::SetCallbackAnswers(answers);
    }

    std::vector<std::string> Warnings() const {
        std::vector<std::string> warnings;
        for (const auto& line : log.Lines()) {
            if (line.level == Engine::LogLevel::Warning) warnings.push_back(line.text);
        }
        return warnings;
    }

    std::vector<std::string> heard;
};

TEST_F(CallbackActionsTest, EachActionReachesItsAnswerAndOneNothingAnswersIsWarnedOf) {
    // The cases share one scene, so what was heard and logged is cleared before each; otherwise a
    // case would also see the results of those before it.
    for (const Case& test : Cases) {
        SCOPED_TRACE(test.what);
        heard.clear();
        log.Clear();
        AnswerKnownNames();
        Kinetra::Nodes::EventCallbackNode* callback = nullptr;
        // Only the first case loads the scene. The receiver is added here too, since adding one
        // for each case would leave several on the panel to hear the same message.
        if (!player) {
            Load([&] {
                auto& clip = player->AddNode<Kinetra::Nodes::AnimationGroupNode>("Play");
                callback = &player->AddNode<Kinetra::Nodes::EventCallbackNode>();
                Link(clip.enterPort, *callback);
            });
            panel->AddComponent<Takes>().heard = &heard;
        }
        // `callback` starts as null in each round and the load sets it only in the first, so the
        // node is looked up again among the player's nodes.
        for (auto& node : player->GetNodes()) {
            if (auto* found = dynamic_cast<Kinetra::Nodes::EventCallbackNode*>(node.get())) callback = found;
        }
        // Takes the place of the previous case's action, which keeps the index in the warning at
        // 0.
        callback->onEnterEvent.SetActions({test.action});
        // No frame is stepped after this, so the action has to run within `Play` itself.
        player->Play("Play");
        EXPECT_EQ(heard, test.heard);
        const std::vector<std::string> warnings = Warnings();
        // Turned into a string because comparing two `const char*` would compare addresses.
        // `warnings.front()` is evaluated only if the expectation fails, and then there is at
        // least one warning.
        if (std::string(test.warning).empty()) {
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        } else {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0], "Menu: " + Kinetra::Core::NodeLabel(*callback) + ": " + test.warning);
        }
    }
}

TEST_F(CallbackActionsTest, WithoutAnswersInstalledASoundOrMenuIsWarnedOfAndALogLineIsWritten) {
    Kinetra::Nodes::EventCallbackNode* callback = nullptr;
    Load([&] {
        auto& clip = player->AddNode<Kinetra::Nodes::AnimationGroupNode>("Play");
        callback = &player->AddNode<Kinetra::Nodes::EventCallbackNode>();
        Link(clip.enterPort, *callback);
    });
    // The log action stands between the two that nothing answers, so the menu's warning must carry
    // index 2 although it is only the second warning.
    callback->onEnterEvent.SetActions({{CallbackActionKind::PlaySound, "Coins", ""},
                                       {CallbackActionKind::Log, "entered", ""},
                                       {CallbackActionKind::OpenMenu, "Settings", ""}});
    player->Play("Play");
    const std::vector<std::string> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find(R"(field "onEnterEvent[0].sound")"), std::string::npos);
    EXPECT_NE(warnings[1].find(R"(field "onEnterEvent[2].menu")"), std::string::npos)
        << "counted among actions";
    EXPECT_TRUE(log.Contains("entered"));
}

} // namespace
