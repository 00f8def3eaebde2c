#pragma once

#include <any>
#include <string>

namespace Vantor::Core {

class IActionGenericEventListener {
public:
    virtual ~IActionGenericEventListener() = default;
    // `context` is empty when the action was raised without one.
    virtual void OnActionTriggered(const std::string& action, const std::any& context) = 0;
};

} // namespace Vantor::Core
