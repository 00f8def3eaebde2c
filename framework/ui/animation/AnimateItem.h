#pragma once
// Base of an interface element's entrance animation: it plays each time the element is enabled (when
// playOnEnable) and is cut off where it stands when the element is disabled, so the next enabling
// starts again from `from`. Item animations run on real time, so they also play during a pause.

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

#include <glm/vec3.hpp>

namespace Vantor::UI::Animation {

class AnimateItem : public Engine::Component {
public:
    bool playOnEnable = true;
    // Applied at once when the animation starts, before its delay.
    glm::vec3 from{0.0f};
    glm::vec3 to{1.0f};
    float duration = 0.25f;
    float delay = 0.0f;
    Engine::Ease ease = Engine::Ease::OutBack;

    void OnEnable() override;
    void OnDisable() override;

    virtual void Animate() = 0;

protected:
    // Kills, without completing, the tweens the animation runs on.
    virtual void ClearAnimation() = 0;
};

} // namespace Vantor::UI::Animation
