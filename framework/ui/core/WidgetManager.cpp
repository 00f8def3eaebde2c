/*
 * Keeps a list of the registered widgets and an index by name, both filled by RegisterWidget.
 * Setup has to come before the first registration, because it empties both.
 */
#include "framework/ui/core/WidgetManager.h"

#include <algorithm>

namespace Vantor::UI::Core {
namespace {

std::vector<Engine::WeakRef<Widget>>::iterator Find(std::vector<Engine::WeakRef<Widget>>& widgets,
                                                    const Widget* widget) {
    return std::find_if(widgets.begin(), widgets.end(),
                        [&](const auto& listed) { return listed.Get() == widget; });
}

} // namespace

void WidgetManager::Setup(Core::UIManager* uiManager) {
    _uiManager = uiManager;
    _instance = this;
    _allWidgets.clear();
    _allWidgetsDictionary.clear();
}

void WidgetManager::RegisterWidget(Widget* widget) {
    // A widget set up twice is listed once.
    if (Find(_allWidgets, widget) != _allWidgets.end()) return;
    _allWidgets.emplace_back(widget);
    // Two widgets that keep the default name "Idle" are both listed, but the name finds only the
    // first.
    _allWidgetsDictionary.try_emplace(widget->GetWidgetName(), widget);
}

void WidgetManager::UnRegisterWidget(Widget* widget) {
    const auto listed = Find(_allWidgets, widget);
    if (listed == _allWidgets.end()) return;
    _allWidgets.erase(listed);
    _allWidgetsDictionary.erase(widget->GetWidgetName());
}

} // namespace Vantor::UI::Core
