#include "framework/ui/core/WidgetManager.h"

#include <algorithm>

namespace Vantor::UI::Core {

void WidgetManager::Setup(Core::UIManager* uiManager) {
    _uiManager = uiManager;
    _instance = this;
    _allWidgets.clear();
    _allWidgetsDictionary.clear();
}

void WidgetManager::RegisterWidget(Widget* widget) {
    if (std::ranges::find(_allWidgets, widget, &Engine::WeakRef<Widget>::Get) != _allWidgets.end()) return;
    _allWidgets.emplace_back(widget);
    _allWidgetsDictionary.try_emplace(widget->GetWidgetName(), widget);
}

void WidgetManager::UnRegisterWidget(Widget* widget) {
    const auto listed = std::ranges::find(_allWidgets, widget, &Engine::WeakRef<Widget>::Get);
    if (listed == _allWidgets.end()) return;
    _allWidgets.erase(listed);
    _allWidgetsDictionary.erase(widget->GetWidgetName());
}

} // namespace Vantor::UI::Core
