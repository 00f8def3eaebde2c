/*
 * Records each action before dispatching it: StartGame followed by Pause leaves StartGame as last
 * and Pause as current while listeners hear Pause.
 */
#include "framework/core/ActionEvent.h"

#include "engine/log/Debug.h"

namespace Vantor::Core {

void ActionEvent::Trigger(ActionType action, bool debugMode) {
    _lastActionType = _currentActionType;
    _currentActionType = action;

    const bool dispatched =
        Dispatch([action](IActionEventListener& listener) { listener.OnActionTriggered(action); });
    // An existing but empty list still counts as dispatched, so the trace is logged without
    // listeners.
    if (dispatched && debugMode) {
        Engine::Debug::Log("Trigger new Action => <color=white>" + ActionTypeName(action) + "</color>");
    }
}

void ActionEvent::ResetForTests() {
    EventBase::ResetForTests();
    _lastActionType = ActionType::None;
    _currentActionType = ActionType::None;
}

} // namespace Vantor::Core
