#pragma once
// The question popup: the question's text and one button per answer, made afresh for each question
// beside the hidden template button and tinted and captioned by its answer. A click runs the answer's
// own callback, then reports the answer, then slides the popup away and hides it.
//
// The engine copies no objects, so the scene gives, beside the template, the builder that made it:
// `makeAnswerButton(parent, index, count)` builds, under `parent`, one more button like the template
// for answer `index` of `count`, placed where that answer goes.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/VantorFwd.h"

#include <functional>
#include <vector>

namespace Vantor::Modules::AskSystem {

class AskPopup final : public Engine::Component {
public:
    using AnswerHandler = std::function<void(const QuestionAnswer&)>;

    Engine::Text* questionText = nullptr;
    Engine::Button* answerButtonTemplate = nullptr;
    std::function<Engine::Button&(Engine::GameObject& parent, int index, int count)> makeAnswerButton;
    AskPopupAnimation* popupAnimation = nullptr;

    // The answer buttons of the question on display.
    const std::vector<Engine::WeakRef<Engine::GameObject>>& Buttons() const { return _buttons; }

    void Ask(const Question& question, AnswerHandler onAnswer);

    void Awake() override;

private:
    std::vector<Engine::WeakRef<Engine::GameObject>> _buttons;
};

} // namespace Vantor::Modules::AskSystem
