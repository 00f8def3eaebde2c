#pragma once
// The interface's click, as an event: a control the player clicks raises it when it asks for the click
// sound, and the sound service plays it. The controls thus know nothing of the services above them.

#include "engine/events/Event.h"

namespace Vantor::UI::Core {

class InterfaceClicks {
public:
    InterfaceClicks() = delete;

    inline static Engine::Event<> OnClick;
};

} // namespace Vantor::UI::Core
