#pragma once
// One question for the question popup: its text and its answers in the order of their buttons. An
// answer is a caption, the tint of its button and what choosing it does.

#include <functional>
#include <glm/vec4.hpp>
#include <string>
#include <utility>
#include <vector>

namespace Vantor::Modules::AskSystem {

class QuestionAnswer {
public:
    QuestionAnswer(std::string answer, glm::vec4 color, std::function<void()> callback)
        : _answer(std::move(answer)), _color(color), _callback(std::move(callback)) {}

    const std::string& Answer() const { return _answer; }
    const glm::vec4& Color() const { return _color; }
    // Runs the answer's own callback, when it has one.
    void Select() const {
        if (_callback) _callback();
    }

private:
    std::string _answer;
    glm::vec4 _color;
    std::function<void()> _callback;
};

class Question {
public:
    Question(std::string text, std::vector<QuestionAnswer> answers)
        : _text(std::move(text)), _questionAnswers(std::move(answers)) {}

    const std::string& Text() const { return _text; }
    const std::vector<QuestionAnswer>& QuestionAnswers() const { return _questionAnswers; }

private:
    std::string _text;
    std::vector<QuestionAnswer> _questionAnswers;
};

} // namespace Vantor::Modules::AskSystem
