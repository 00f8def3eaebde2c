/*
 * Receives actions from a listener channel as a bare ActionType, with no further data.
 */
#pragma once

#include "framework/core/ActionType.h"

namespace Vantor::Core {

class IActionEventListener {
public:
    virtual ~IActionEventListener() = default;
    virtual void OnActionTriggered(ActionType actionType) = 0;
};

} // namespace Vantor::Core
