#pragma once
// An entrance that scales, rotates (Euler degrees, the shortest way), moves the anchored position
// (x and y of `from` and `to`) or fades the canvas group (x of `from` and `to`) of its own element.
// A move needs the element to be a RectTransform and a fade a canvas group on the element; without
// one the animation logs one error and does nothing.

#include "engine/EngineFwd.h"
#include "framework/ui/animation/AnimateItem.h"

namespace Vantor::UI::Animation {

class AnimateItemIdle final : public AnimateItem {
public:
    enum class AnimateType { Scale = 0, Rotate = 1, AnchorMove = 2, Fade = 3 };

    AnimateType type = AnimateType::Scale;

    void Animate() override;

protected:
    void ClearAnimation() override;

private:
    // The object whose tweens the animation's target has; null when the element lacks it.
    Engine::Object* TargetObject();

    bool _missingTargetReported = false;
};

} // namespace Vantor::UI::Animation
