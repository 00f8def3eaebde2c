#pragma once
// Moves the notification banner in and out: the popups' fade and slide, in real time, so a paused game
// still sees the banner come and go.

#include "framework/shared/PopupAnimation.h"

namespace Vantor::Modules::NotificationSystem {

class NotificationPopupAnimation : public Shared::PopupAnimation {};

} // namespace Vantor::Modules::NotificationSystem
