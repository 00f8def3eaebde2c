#pragma once
// A free-form global channel: actions are named by strings and carry a context of any type.

#include "framework/core/EventBase.h"
#include "framework/core/IActionGenericEventListener.h"

#include <any>
#include <optional>
#include <string>

namespace Vantor::Core {

class ActionGenericEvent : public EventBase<IActionGenericEventListener> {
public:
    ActionGenericEvent() = delete;

    // The action name raised most recently; absent until the first Trigger.
    static const std::optional<std::string>& CurrentActionType() { return _currentActionType; }
    // The context passed with it; empty until the first Trigger, or when none was given.
    static const std::any& CurrentContext() { return _currentContext; }

    // Records `action` and `context` (no previous value is kept), then tells every listener in list
    // order. A listener that throws ends the dispatch and the exception reaches the caller.
    static void Trigger(std::string action, std::any context, bool debugMode);

    // Test support: no list, no action and no context, as at process start.
    static void ResetForTests();

private:
    inline static std::optional<std::string> _currentActionType;
    inline static std::any _currentContext;
};

} // namespace Vantor::Core
