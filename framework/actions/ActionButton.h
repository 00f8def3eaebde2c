#pragma once
// A button that performs one fixed action of the game flow, or one of the test actions that the
// debug panel offers (100 and up), after the base button's sound and punch. It drives the game loop and
// the modules, so it lives above both rather than with the interface they build on.

#include "framework/ui/core/SimpleButton.h"

#include <cstdint>
#include <string_view>

namespace Vantor::UI::Core {

class ActionButton : public SimpleButton {
public:
    enum class ActionButtonType : std::int32_t {
        None = 0,
        StartGame = 1,
        Pause = 2,
        UnPause = 3,
        RestartGame = 4,
        OpenPrivacyPolicy = 5,
        RestoreIAP = 6,
        WinGame = 100,
        LoseGame = 101,
        AddMoney = 102,
        AddDiamond = 103,
        AddScore = 104,
        TestAsk = 105,
        TestNotification = 106,
    };

    static constexpr int TestAmount = 10;
    static constexpr int AskReward = 250;
    static constexpr float NotificationDuration = 2.0f;

    ActionButtonType type = ActionButtonType::None;

    std::string GetWidgetName() const override { return "Button"; }
    std::string GetButtonName() const override;

protected:
    void Click() override;
    std::string_view TypeName() const override;

private:
    static void AskForDiamonds();
};

std::string_view ActionButtonTypeName(ActionButton::ActionButtonType type);

} // namespace Vantor::UI::Core
