/*
 * Builds the question service under the services object, with a canvas for its popup: a dimmed
 * layer, a panel, the question's label and a row for the answers. The manager points to the popup,
 * and the popup holds its label, a first answer button and the function that makes further ones,
 * so the number of answers is not fixed here. The animation moves the whole popup object, so the
 * dimmed layer and the panel travel together.
 */
#include "game/scenes/QuestionPopup.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/modules/ask/AskManager.h"
#include "framework/modules/ask/AskPopup.h"
#include "framework/modules/ask/AskPopupAnimation.h"
#include "game/scenes/InterfaceBuilders.h"
#include "game/scenes/InterfaceGraphs.h"

namespace Fendra::Scenes {
namespace {

using namespace Vantor::Modules::AskSystem;

constexpr glm::vec2 PanelSize{1010.0f, 600.0f};
constexpr glm::vec2 AnswerSize{380.0f, 150.0f};
constexpr float AnswerSpacing = 420.0f;
// The popup rises from below the screen to its middle.
constexpr glm::vec3 HiddenPosition{0.0f, -1920.0f, 0.0f};
constexpr glm::vec3 ShownPosition{0.0f, 0.0f, 0.0f};

Engine::Button& AnswerButton(Engine::GameObject& row, int index, int count) {
    // Centres the row on x = 0 whatever the count: one answer stands at 0, two at -210 and 210.
    // The halving is done in floats, because integer division would lose the half step of an even
    // count.
    const float x = (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f) * AnswerSpacing;
    Engine::Button& button = PlainButton(row, "Answer", {0.5f, 0.5f}, {x, 0.0f}, AnswerSize, "", Palette::Go);
    // The popup writes the answer into it.
    Caption(button.GetGameObject(), "Caption", {0.5f, 0.5f}, {0.0f, 0.0f}, AnswerSize - glm::vec2(24.0f),
            FontSize::Button, "")
        .SetColor(Palette::White);
    return button;
}

} // namespace

void BuildQuestions(Engine::GameObject& services) {
    Engine::GameObject& object = services.CreateChild("Questions");
    auto& manager = object.AddComponent<AskManager>();

    Engine::GameObject& canvas = object.CreateChild("Question Canvas");
    canvas.UseTransform<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(QuestionSortingOrder);

    Engine::GameObject& popupObject = Stretched(canvas, "Popup");
    auto& popup = popupObject.AddComponent<AskPopup>();
    // Covers the whole popup and takes the taps, so that one beside the panel does not reach the
    // page underneath.
    Picture(Stretched(popupObject, "Dim"), "", Palette::Dim).SetRaycastTarget(true);
    Engine::GameObject& panel = Element(popupObject, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, PanelSize);
    Picture(panel, "Rounded", Palette::Sheet);
    popup.questionText = &Label(Element(panel, "Question", {0.5f, 1.0f}, {0.0f, -50.0f}, {970.0f, 280.0f}),
                                FontSize::Small, {0.5f, 0.5f});
    // Two answers span 420 + 380 = 800, which fits the row's 840.
    Engine::GameObject& answers =
        Element(panel, "Answers", {0.5f, 0.0f}, {0.0f, 60.0f}, {840.0f, AnswerSize.y});
    // Built as the only answer of one, so it stands in the middle of the row.
    popup.answerButtonTemplate = &AnswerButton(answers, 0, 1);
    // The same function that built the template, so the buttons the popup makes with it share its
    // size, colours and spacing; its parameters must stay as the popup expects them.
    popup.makeAnswerButton = AnswerButton;

    auto& animation = popupObject.AddComponent<AskPopupAnimation>();
    animation.canvasGroup = &popupObject.AddComponent<Engine::CanvasGroup>();
    animation.rectTransform = &dynamic_cast<Engine::RectTransform&>(popupObject.GetTransform());
    // The hidden position is 1920 down, the full height of the upright reference layout, so the
    // popup starts a whole screen below its place.
    animation.from = HiddenPosition;
    animation.to = ShownPosition;
    animation.animationPlayer = AttachNamedGraph(popupObject, GraphedThing::Popup, "Question");
    popup.popupAnimation = &animation;
    manager.askPopup = &popup;
}

} // namespace Fendra::Scenes
