#pragma once
// The popups' way in and out: in, a fade of their group from 0 to 1 joined with a slide from `from` to
// `to` (out-back); out, the reverse (in-back). Both run in real time, so a paused game, or a question
// that froze time, still sees the popup come and go. Starting one stops the other where it is, so a
// popup cut off mid-way never has two animations pulling at it.
//
// With an animation player the popup plays its graph's "Enter" and "Exit" instead, and each routine ends
// when the graph reports that clip complete.

#include "animgraph/KinetraFwd.h"
#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <glm/vec3.hpp>

namespace Vantor::Shared {

class PopupAnimation : public Engine::Component {
public:
    // Seconds of the fade and of the slide.
    float duration = 0.5f;
    float moveDuration = 0.5f;
    Engine::CanvasGroup* canvasGroup = nullptr;
    Engine::RectTransform* rectTransform = nullptr;
    // Anchored positions of the popup hidden and shown; x and y are used.
    glm::vec3 from{1.0f, 1.0f, 1.0f};
    glm::vec3 to{1.0f, 1.0f, 1.0f};
    Kinetra::Core::AnimationPlayer* animationPlayer = nullptr;

    // Each routine ends once its animation has, after calling `onComplete` when it is set.
    virtual Engine::Routine FadeIn(std::function<void()> onComplete);
    virtual Engine::Routine FadeOut(std::function<void()> onComplete);

private:
    Engine::Sequence Play(float fromAlpha, float toAlpha, glm::vec3 start, glm::vec3 end, Engine::Ease ease);

    Engine::Sequence _sequence;
};

} // namespace Vantor::Shared
