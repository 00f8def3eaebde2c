/*
 * Rebuilds the answer buttons for each question and wires their clicks. Ask shows the popup,
 * discards the previous question's buttons, then has the scene's builder make one button per
 * answer. Each click carries its own answer and shares the handler that reports back to the asker.
 */
#include "framework/modules/ask/AskPopup.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/modules/ask/AskPopupAnimation.h"
#include "framework/modules/ask/Question.h"

#include <memory>

namespace Vantor::Modules::AskSystem {

void AskPopup::Awake() {
    if (answerButtonTemplate) answerButtonTemplate->GetGameObject().SetActive(false);
}

void AskPopup::Ask(const Question& question, AnswerHandler onAnswer) {
    GetGameObject().SetActive(true);
    if (popupAnimation) popupAnimation->AnimateIn({});

    for (const auto& button : _buttons) {
        // The references are weak, so a button already destroyed elsewhere reads as null and is
        // skipped.
        if (Engine::GameObject* object = button.Get()) {
            // Destroying waits for the end of the frame; the old buttons go from the screen at once.
            object->SetActive(false);
            Engine::Destroy(*object);
        }
    }
    _buttons.clear();
    if (questionText) questionText->SetText(question.Text());
    // Without a template or a builder the text still changes, but no buttons appear and onAnswer
    // is not called.
    if (!answerButtonTemplate || !makeAnswerButton) return;

    // Shared by the buttons of this question, which the next question destroys.
    const auto handler = std::make_shared<AnswerHandler>(std::move(onAnswer));
    Engine::GameObject* parent = answerButtonTemplate->GetGameObject().Parent();
    const auto& answers = question.QuestionAnswers();
    for (std::size_t index = 0; index < answers.size(); ++index) {
        const QuestionAnswer& answer = answers[index];
        // For three answers the builder is called with (0, 3), (1, 3) and (2, 3), enough to work
        // out each button's place.
        Engine::Button& button =
            makeAnswerButton(*parent, static_cast<int>(index), static_cast<int>(answers.size()));
        Engine::GameObject& object = button.GetGameObject();
        object.SetActive(true);
        if (auto* image = object.GetComponent<Engine::Image>()) image->SetColor(answer.Color());
        _buttons.emplace_back(&object);
        if (auto* caption = object.GetComponentInChildren<Engine::Text>(true))
            caption->SetText(answer.Answer());
        // The answer is captured by value, since the reference points into the caller's question,
        // which need not live until the click.
        button.OnClick.Subscribe([this, answer, handler] {
            answer.Select();
            if (*handler) (*handler)(answer);
            if (popupAnimation) {
                popupAnimation->AnimateOut([this] { GetGameObject().SetActive(false); });
            } else {
                GetGameObject().SetActive(false);
            }
        });
    }
}

} // namespace Vantor::Modules::AskSystem
