/*
 * Holds a file-wide flag and, if it is set when the canvas is built, lays out a column of buttons
 * from a constant table, each taking its action type from its row; changing the flag later neither
 * adds nor removes a panel.
 */
#include "game/scenes/DebugPanel.h"

#include "framework/actions/ActionButton.h"
#include "game/scenes/InterfaceBuilders.h"

namespace Fendra::Scenes {
namespace {

using Type = Vantor::UI::Core::ActionButton::ActionButtonType;

bool debugPanelShown = false;

struct TestButton {
    const char* caption;
    Type type;
};

constexpr TestButton Buttons[] = {
    {"+10 COINS", Type::AddMoney}, {"+10 GEMS", Type::AddDiamond},     {"+10 SCORE", Type::AddScore},
    {"ASK", Type::TestAsk},        {"NOTIFY", Type::TestNotification}, {"WIN", Type::WinGame},
    {"LOSE", Type::LoseGame},
};

constexpr glm::vec2 ButtonSize{230.0f, 84.0f};
constexpr float Spacing = 96.0f;

} // namespace

void ShowDebugPanel(bool shown) { debugPanelShown = shown; }

bool DebugPanelShown() { return debugPanelShown; }

void BuildDebugPanel(Engine::GameObject& canvas) {
    if (!debugPanelShown) return;
    constexpr int count = static_cast<int>(std::size(Buttons));
    Engine::GameObject& panel =
        Element(canvas, "Debug Panel", {0.0f, 0.5f}, {16.0f, 0.0f}, {ButtonSize.x, Spacing * count});
    // Rows are placed by their centres around the panel's middle: with 7 buttons y starts at 96 *
    // 6 * 0.5 = 288 and steps down to -288, leaving 12 between buttons 84 tall.
    float y = Spacing * (count - 1) * 0.5f;
    for (const TestButton& test : Buttons) {
        TextButton<Vantor::UI::Core::ActionButton>(panel, test.caption, {0.5f, 0.5f}, {0.0f, y}, ButtonSize,
                                                   test.caption, Palette::Shade, FontSize::Small)
            .type = test.type;
        y -= Spacing;
    }
}

} // namespace Fendra::Scenes
