#pragma once
// Moves the question popup: in, a fade of its group from 0 to 1 joined with a slide from `from` to `to`
// (out-back); out, the reverse (in-back). Both run in real time, so the popup moves while a question
// has frozen game time. Starting one stops the other where it is.

#include "platform/core/Component.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Sequence.h"

#include <functional>
#include <glm/vec3.hpp>

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Vantor::Modules::AskSystem {

class AskPopupAnimation : public Engine::Component {
public:
    // Seconds of the fade and of the slide.
    float duration = 0.5f;
    float moveDuration = 0.5f;
    Engine::CanvasGroup* canvasGroup = nullptr;
    Engine::RectTransform* rectTransform = nullptr;
    // Anchored positions of the popup hidden and shown; x and y are used.
    glm::vec3 from{1.0f, 1.0f, 1.0f};
    glm::vec3 to{1.0f, 1.0f, 1.0f};

    // Each routine ends once its animation has, after calling `onComplete` when it is set.
    virtual Engine::Routine FadeIn(std::function<void()> onComplete);
    virtual Engine::Routine FadeOut(std::function<void()> onComplete);

    // Run FadeIn and FadeOut as routines of this component.
    void AnimateIn(std::function<void()> action);
    void AnimateOut(std::function<void()> action);

private:
    Engine::Sequence Play(float fromAlpha, float toAlpha, glm::vec3 start, glm::vec3 end, Engine::Ease ease);

    Engine::Sequence _sequence;
};

} // namespace Vantor::Modules::AskSystem
