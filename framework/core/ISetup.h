#pragma once
// A framework service that the framework manager sets up once, at start-up.

#include "framework/VantorFwd.h"

namespace Vantor::Core {

class ISetup {
public:
    virtual ~ISetup() = default;
    // The manager that set the service up.
    virtual Core::VantorManager* VantorManager() const = 0;
    virtual void Setup(Core::VantorManager* vantor) = 0;
};

} // namespace Vantor::Core
