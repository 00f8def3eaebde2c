#pragma once
// The global channel of the fixed game-flow actions.

#include "framework/core/ActionType.h"
#include "framework/core/EventBase.h"
#include "framework/core/IActionEventListener.h"

namespace Vantor::Core {

class ActionEvent : public EventBase<IActionEventListener> {
public:
    ActionEvent() = delete;

    // The action raised before the current one.
    static ActionType LastActionType() { return _lastActionType; }
    // The action raised most recently; listeners already see the one being dispatched.
    static ActionType CurrentActionType() { return _currentActionType; }

    // Records `action`, then tells every listener in list order. A listener that throws ends the
    // dispatch and the exception reaches the caller; the recorded actions stay.
    static void Trigger(ActionType action, bool debugMode);

    // Test support: no list and both actions None, as at process start.
    static void ResetForTests();

private:
    inline static ActionType _lastActionType = ActionType::None;
    inline static ActionType _currentActionType = ActionType::None;
};

} // namespace Vantor::Core
