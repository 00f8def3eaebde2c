#pragma once
// An interface service that the interface root sets up when it is created.

#include "framework/VantorFwd.h"

namespace Vantor::UI::Core {

class IUISetup {
public:
    virtual ~IUISetup() = default;
    // The interface root that set the service up.
    virtual Core::UIManager* UIManager() const = 0;
    virtual void Setup(Core::UIManager* uiManager) = 0;
};

} // namespace Vantor::UI::Core
