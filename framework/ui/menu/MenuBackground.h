#pragma once
// A backdrop behind the menus that can be shown and hidden like any widget.

#include "framework/ui/core/Widget.h"

namespace Vantor::UI::MenuSystem {

class MenuBackground : public Core::Widget {};

} // namespace Vantor::UI::MenuSystem
