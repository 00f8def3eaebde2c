#pragma once
// The root of the interface. When it is created it sets up every interface service beneath it, in
// hierarchy order, inactive objects included; the widget registry must come before the menu registry,
// whose menus enter themselves in it.

#include "engine/core/Component.h"
#include "framework/VantorFwd.h"

#include <vector>

namespace Vantor::UI::Core {

class UIManager final : public Engine::Component {
public:
    static UIManager* Instance() { return _instance.Get(); }

    const std::vector<IUISetup*>& Setups() const { return _setups; }

    void Awake() override;

private:
    inline static Engine::WeakRef<UIManager> _instance;

    std::vector<IUISetup*> _setups;
};

} // namespace Vantor::UI::Core
