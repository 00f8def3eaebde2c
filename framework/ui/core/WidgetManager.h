#pragma once
// The registry of widgets, in registration order, with lookup by name and type. The first widget
// registered under a name keeps it. Entries are weak: a widget destroyed without unregistering reads
// as missing instead of dangling.

#include "engine/core/Component.h"
#include "framework/ui/core/IUISetup.h"
#include "framework/ui/core/Widget.h"

#include <map>
#include <string>
#include <vector>

namespace Vantor::UI::Core {

class WidgetManager final : public Engine::Component, public IUISetup {
public:
    static WidgetManager* Instance() { return _instance.Get(); }

    Core::UIManager* UIManager() const override { return _uiManager; }
    void Setup(Core::UIManager* uiManager) override;

    void RegisterWidget(Widget* widget);
    void UnRegisterWidget(Widget* widget);

    template <class T>
    bool TryGetWidgetByName(const std::string& widgetName, T*& widget) const {
        widget = nullptr;
        const auto found = _allWidgetsDictionary.find(widgetName);
        if (found == _allWidgetsDictionary.end()) return false;
        widget = dynamic_cast<T*>(found->second.Get());
        return widget != nullptr;
    }

    const std::vector<Engine::WeakRef<Widget>>& AllWidgets() const { return _allWidgets; }

private:
    inline static Engine::WeakRef<WidgetManager> _instance;

    Core::UIManager* _uiManager = nullptr;
    std::vector<Engine::WeakRef<Widget>> _allWidgets;
    std::map<std::string, Engine::WeakRef<Widget>, std::less<>> _allWidgetsDictionary;
};

} // namespace Vantor::UI::Core
