#include "framework/core/ActionGenericEvent.h"

#include "engine/log/Debug.h"

namespace Vantor::Core {

// Takes its own copies so that a listener that triggers again cannot change what the later listeners
// of this dispatch receive.
void ActionGenericEvent::Trigger(std::string action, std::any context, bool debugMode) {
    _currentActionType = action;
    _currentContext = context;

    const bool dispatched =
        Dispatch([&](IActionGenericEventListener& listener) { listener.OnActionTriggered(action, context); });
    if (dispatched && debugMode) {
        Engine::Debug::Log("Trigger new Generic Action => <color=white>" + action + "</color>");
    }
}

void ActionGenericEvent::ResetForTests() {
    EventBase::ResetForTests();
    _currentActionType.reset();
    _currentContext.reset();
}

} // namespace Vantor::Core
