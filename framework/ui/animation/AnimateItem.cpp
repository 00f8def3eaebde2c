/*
 * Starts and stops the subclass's animation as the element is enabled and disabled.
 */
#include "framework/ui/animation/AnimateItem.h"

namespace Vantor::UI::Animation {

void AnimateItem::OnEnable() {
    if (playOnEnable) Animate();
}

void AnimateItem::OnDisable() { ClearAnimation(); }

} // namespace Vantor::UI::Animation
