#pragma once
// An interface service that the interface root sets up when it is created.

namespace Vantor::UI::Core {

class UIManager;

class IUISetup {
public:
    virtual ~IUISetup() = default;
    // The interface root that set the service up.
    virtual Core::UIManager* UIManager() const = 0;
    virtual void Setup(Core::UIManager* uiManager) = 0;
};

} // namespace Vantor::UI::Core
