#pragma once
// The popups' way in and out: a fade of a group joined with a slide of a rectangle, one real-time
// sequence owned by `owner`. Both start values are applied at once; the ease is the slide's.

#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

#include <glm/vec2.hpp>

namespace Engine {
class CanvasGroup;
class Object;
class RectTransform;
} // namespace Engine

namespace Vantor::Shared {

struct FadeAndSlideSteps {
    float fromAlpha = 0.0f;
    float toAlpha = 1.0f;
    float fadeDuration = 0.5f;
    glm::vec2 start{0.0f};
    glm::vec2 end{0.0f};
    float moveDuration = 0.5f;
    Engine::Ease ease = Engine::Ease::OutBack;
};

Engine::Sequence FadeAndSlide(Engine::Object& owner, Engine::CanvasGroup& group, Engine::RectTransform& rect,
                              const FadeAndSlideSteps& steps);

} // namespace Vantor::Shared
