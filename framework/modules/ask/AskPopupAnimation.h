#pragma once
// Moves the question popup in and out: the popups' fade and slide, in real time, so the popup moves
// while a question has frozen game time. AnimateIn and AnimateOut run them as routines of this
// component, each stopping the other.

#include "framework/shared/PopupAnimation.h"

#include <functional>

namespace Vantor::Modules::AskSystem {

class AskPopupAnimation : public Shared::PopupAnimation {
public:
    void AnimateIn(std::function<void()> action);
    void AnimateOut(std::function<void()> action);
};

} // namespace Vantor::Modules::AskSystem
