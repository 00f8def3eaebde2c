#pragma once
// A button that opens and closes menus by name (Custom: every name of toOpen, then every name of
// toClose, each animated) or closes the menu it sits in (CloseMe), after the base button's sound
// and punch. Empty names are skipped.

#include "framework/ui/core/SimpleButton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantor::UI::MenuSystem {

class MenuButton : public Core::SimpleButton {
public:
    enum class MenuButtonType : std::int32_t { Custom = 1, CloseMe = 2 };

    MenuButtonType menuButtonType = MenuButtonType::Custom;
    std::vector<std::string> toOpen{"", ""};
    std::vector<std::string> toClose{"", ""};

    std::string GetButtonName() const override;

protected:
    void Click() override;
    std::string_view TypeName() const override;
};

} // namespace Vantor::UI::MenuSystem
