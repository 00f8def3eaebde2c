/*
 * Puts questions to the player through the ask manager and answers them by tapping the popup's
 * real buttons. The fixture builds a time manager, an ask manager and a popup with its text,
 * answer buttons and slide animation, then sets up both managers once the scene is loaded. Tests
 * call Ask with a question and two flags, the first freezing time and the second forcing the
 * question through, and run frames for the popup to move. Results are read from the popup, the
 * journal filled by answer callbacks, and the trace.
 */
#include "animgraph/animations/ColorTweens.h"
#include "animgraph/core/AnimationPlayer.h"
#include "animgraph/nodes/AnimationGroupNode.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/VantorTimeManager.h"
#include "framework/modules/ask/AskManager.h"
#include "framework/modules/ask/AskPopup.h"
#include "framework/modules/ask/AskPopupAnimation.h"
#include "tests/engine/ui/InterfaceFixture.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Vantor::Modules::AskSystem;

// Answer buttons sit side by side at the popup's middle height, 200 apart.
constexpr float ButtonY = 400.0f;
// Index 0 is at 170 and index 1 at 370; with buttons 180 wide that leaves a gap of 20, so a tap on
// one centre cannot hit its neighbour.
float ButtonX(int index) { return 170.0f + 200.0f * static_cast<float>(index); }

class AskTest : public Fendra::Testing::InterfaceFixture {
protected:
    void SetUp() override {
        LoadScene("Main", [this](Engine::Scene& scene) {
            Engine::GameObject& services = scene.CreateGameObject("Services");
            time = &services.CreateChild("Time").AddComponent<Vantor::Core::VantorTimeManager>();
            manager = &services.CreateChild("Questions").AddComponent<AskManager>();
            Engine::Canvas& canvas = AddCanvas(scene);
            Engine::GameObject& popupObject =
                AddElement(canvas.GetGameObject(), "Popup", {270.0f, 480.0f}, {540.0f, 960.0f});
            popup = &popupObject.AddComponent<AskPopup>();
            popup->questionText = &AddElement(popupObject, "Text", {270.0f, 600.0f}, {500.0f, 100.0f})
                                       .AddComponent<Engine::Text>();
            Engine::GameObject& row = AddElement(popupObject, "Answers", {270.0f, 480.0f}, {540.0f, 960.0f});
            // Places a button by its index and ignores how many answers there are, so Tap can use
            // the same ButtonX. The caption is a child of the button, which is where Captions
            // looks for it.
            popup->makeAnswerButton = [](Engine::GameObject& parent, int index, int) -> Engine::Button& {
                Engine::GameObject& object =
                    AddImage(parent, "Answer", {ButtonX(index), ButtonY}, {180.0f, 80.0f});
                AddElement(object, "Caption", {90.0f, 40.0f}, {160.0f, 60.0f}).AddComponent<Engine::Text>();
                return object.AddComponent<Engine::Button>();
            };
            // Made by the same factory as the answers, in the row that holds them.
            popup->answerButtonTemplate = &popup->makeAnswerButton(row, 0, 1);
            auto& animation = popupObject.AddComponent<AskPopupAnimation>();
            animation.canvasGroup = &popupObject.AddComponent<Engine::CanvasGroup>();
            animation.rectTransform = &dynamic_cast<Engine::RectTransform&>(popupObject.GetTransform());
            // The slide changes y alone, from -480 to the popup's resting place at 480.
            animation.from = {270.0f, -480.0f, 0.0f};
            animation.to = {270.0f, 480.0f, 0.0f};
            popup->popupAnimation = &animation;
            manager->askPopup = popup;
        });
        // Set up by hand after the load, time first; the popup is hidden once this is done.
        time->Setup(nullptr);
        manager->Setup(nullptr);
    }

    Question Make(const std::string& text) {
        // The yes answer journals its question's text, which tells which question was really
        // answered. The no answer has an empty callback and leaves no entry.
        return Question(
            text, {QuestionAnswer("YES!", {0, 0, 1, 1}, [this, text] { journal.push_back(text + " yes"); }),
                   QuestionAnswer("NO!", {1, 0, 0, 1}, {})});
    }

    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const auto& button : popup->Buttons()) {
            // A handle may no longer have an object behind it, and a button may be present but
            // inactive; both are left out.
            if (Engine::GameObject* object = button.Get(); object && object->ActiveSelf())
                captions.push_back(object->GetComponentInChildren<Engine::Text>()->GetText());
        }
        return captions;
    }

    Fendra::Testing::TraceCapture trace;
    std::vector<std::string> journal;
    Vantor::Core::VantorTimeManager* time = nullptr;
    AskManager* manager = nullptr;
    AskPopup* popup = nullptr;
};

TEST_F(AskTest, AnUnforcedQuestionWhileAskingIsDroppedAndAForcedOneReplacesIt) {
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf()) << "hidden at set-up";
    manager->Ask(Make("First?"), false, false);
    // Lets the slide finish before anything is read or tapped.
    RunFrames(40);
    EXPECT_TRUE(manager->IsAsking());
    EXPECT_EQ(popup->questionText->GetText(), "First?");
    EXPECT_EQ(Captions(), (std::vector<std::string>{"YES!", "NO!"}));

    // Without force, a question asked while another is open changes nothing on screen.
    manager->Ask(Make("Second?"), false, false);
    EXPECT_EQ(popup->questionText->GetText(), "First?");
    // With force the text changes at once, while the old buttons are checked after the frames
    // below.
    manager->Ask(Make("Third?"), false, true);
    EXPECT_EQ(popup->questionText->GetText(), "Third?");
    RunFrames(40);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"YES!", "NO!"}))
        << "the first question's buttons are gone";

    Tap({ButtonX(0), ButtonY});
    EXPECT_EQ(journal, std::vector<std::string>{"Third? yes"});
    EXPECT_FALSE(manager->IsAsking());
    RunFrames(40);
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());

    std::vector<std::string> lines;
    // A trace line without an answer is a dropped question. The first question gets one too, at
    // the moment the forced one replaces it, so it comes after the second.
    for (const auto& line : trace.Lines("question"))
        lines.push_back(line["text"].get<std::string>() +
                        (line.contains("answer") ? " " + line["answer"].get<std::string>() : " dropped"));
    EXPECT_EQ(lines, (std::vector<std::string>{"Second? dropped", "First? dropped", "Third? YES!"}));
}

TEST_F(AskTest, AnsweringAQuestionThatFrozeTimeSetsTheScaleToOneAndTheAnswersOwnCallbackComesFirst) {
    // Neither 0 nor 1, so the final check can tell setting the scale to one from restoring the
    // earlier value.
    time->SetTimeScale(0.5f);
    std::vector<std::string> order;
    const Question question("Sure?",
                            {QuestionAnswer("NO!", {1, 0, 0, 1}, [&] { order.push_back("answer"); })});
    manager->Ask(question, true, false);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    RunFrames(40);
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf()) << "the popup moves while time is frozen";
    // Added after the popup's own click handling, so it runs last and sees whether the manager
    // already counts the question as answered.
    popup->Buttons().front().Get()->GetComponent<Engine::Button>()->OnClick.Subscribe(
        [&] { order.push_back("reported " + std::string(manager->IsAsking() ? "asking" : "answered")); });
    Tap({ButtonX(0), ButtonY});
    EXPECT_EQ(order, (std::vector<std::string>{"answer", "reported answered"}));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f) << "not back to the 0.5 before the question";
}

TEST_F(AskTest, AQuestionWithoutAnswersShowsItsTextAndStaysOpen) {
    // With no answers there is no button to close the popup, so it must still be open after 60
    // frames.
    manager->Ask(Question("Stuck?", {}), false, false);
    RunFrames(60);
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Captions().empty());
    EXPECT_TRUE(manager->IsAsking());
}

TEST_F(AskTest, APopupWithAGraphPlaysItsEnterAndExitInsteadOfTheSlideAndHidesOnceExitIsDone) {
    Engine::GameObject& object = popup->GetGameObject();
    auto& player = object.AddComponent<Kinetra::Core::AnimationPlayer>();
    auto* group = object.GetComponent<Engine::CanvasGroup>();
    // Enter fades from 0 to 1 and Exit from 1 to 0, since the start is always one minus the end.
    // Each event gets its own group node, named after it and connected to its fade.
    for (const auto& [event, to] : {std::pair{"Enter", 1.0f}, std::pair{"Exit", 0.0f}}) {
        auto& clip = player.AddNode<Kinetra::Nodes::AnimationGroupNode>(event);
        auto& fade = player.AddNode<Kinetra::Animations::CanvasGroupFadeTween>();
        fade.target.component = group;
        fade.from = 1.0f - to;
        fade.to = to;
        fade.duration = 0.2f;
        fade.timeIndependent = true;
        clip.enterPort.TryAddConnection(fade.ID());
    }
    // Giving the animation a player is what makes it use the graph; the slide's from and to stay
    // set but must have no effect.
    popup->popupAnimation->animationPlayer = &player;
    // Noted before asking. A slide would start at y -480 and still be on its way after three
    // frames, so an unchanged position rules it out.
    const auto rest = dynamic_cast<Engine::RectTransform&>(object.GetTransform()).AnchoredPosition();

    manager->Ask(Make("Sure?"), false, false);
    RunFrames(3);
    EXPECT_EQ(dynamic_cast<Engine::RectTransform&>(object.GetTransform()).AnchoredPosition(), rest)
        << "no slide";
    RunFrames(30);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    Tap({ButtonX(0), ButtonY});
    // Checked right after the tap: hiding at once would cut off the exit fade, so the object has
    // to stay active until that is over.
    EXPECT_TRUE(object.ActiveSelf()) << "until the exit has played";
    RunFrames(30);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(object.ActiveSelf());
}

} // namespace
