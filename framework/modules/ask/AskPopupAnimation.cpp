/*
 * Each call first stops every routine of this component, so a new animation takes over from one
 * still under way.
 */
#include "framework/modules/ask/AskPopupAnimation.h"

#include <utility>

namespace Vantor::Modules::AskSystem {

void AskPopupAnimation::AnimateIn(std::function<void()> action) {
    StopAllRoutines();
    StartRoutine(FadeIn(std::move(action)));
}

void AskPopupAnimation::AnimateOut(std::function<void()> action) {
    StopAllRoutines();
    StartRoutine(FadeOut(std::move(action)));
}

} // namespace Vantor::Modules::AskSystem
