#pragma once
// The settings page: a menu like any other, its own type so that scenes and tools can tell it apart.

#include "framework/ui/menu/Menu.h"

namespace Vantor::UI::MenuSystem {

class SettingsMenu : public Menu {};

} // namespace Vantor::UI::MenuSystem
