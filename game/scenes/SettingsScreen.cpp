#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/actions/ActionButton.h"
#include "framework/modules/savevalue/SaveValueBool.h"
#include "framework/modules/savevalue/SaveValueSwitcher.h"
#include "framework/ui/menu/MenuButton.h"
#include "framework/ui/menu/SettingsMenu.h"
#include "game/scenes/InterfaceBuilders.h"
#include "game/scenes/ItemEntrances.h"
#include "game/scenes/MenuPages.h"
#include "game/scenes/Screens.h"

namespace Fendra::Scenes {
namespace {

constexpr glm::vec2 PanelSize{860.0f, 1060.0f};
// Tall enough to tap on the smallest phone, as every button is.
constexpr glm::vec2 TrackSize{230.0f, 124.0f};
constexpr float HandleSize = 100.0f;
constexpr float RowHeight = 150.0f;
constexpr float FirstRowTop = -220.0f;
// On a screen wider than tall: the switches in the panel's left half, the buttons in its right.
constexpr glm::vec2 PanelSizeInLandscape{1600.0f, 720.0f};
constexpr float RowWidthInLandscape = 700.0f;
constexpr float FirstRowTopInLandscape = -200.0f;
constexpr float HalfMiddleInLandscape = 380.0f;

// One row of the panel: the setting's title at the left and its switch, called `name`, at the right.
Engine::GameObject& BuildSwitchRow(Engine::GameObject& panel, const char* title, const char* name,
                                   const char* setting, int index) {
    using Vantor::Modules::SaveValueSystem::SaveValueBool;
    const float rows = static_cast<float>(index) * RowHeight;
    Engine::GameObject& row =
        Element(panel, title, {0.5f, 1.0f}, {0.0f, FirstRowTop - rows}, {PanelSize.x - 100.0f, RowHeight});
    InLandscape(row, {{0.5f, 1.0f},
                      {-HalfMiddleInLandscape, FirstRowTopInLandscape - rows},
                      {RowWidthInLandscape, RowHeight}});
    Label(Element(row, "Name", {0.0f, 0.5f}, {0.0f, 0.0f}, {480.0f, 100.0f}), FontSize::Body, {0.0f, 0.5f})
        .SetText(title);

    Engine::GameObject& track = Element(row, name, {1.0f, 0.5f}, {0.0f, 0.0f}, TrackSize);
    Engine::Image& trackImage = Picture(track, "Rounded", Palette::Shade);
    trackImage.SetRaycastTarget(true);
    Engine::Image& handle = Picture(
        Element(track, "Handle", {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(HandleSize)), "Circle", Palette::On);
    auto& switcher = track.AddComponent<Vantor::Modules::SaveValueSystem::SaveValueSwitcher>();
    switcher.container = &trackImage;
    switcher.handle = &handle;
    switcher.onColor = Palette::On;
    switcher.offColor = Palette::Off;
    switcher.saveValueBool = Engine::Resources::Load<SaveValueBool>(setting);
    return row;
}

} // namespace

void BuildSettingsScreen(Engine::GameObject& menus) {
    using Vantor::UI::Core::ActionButton;
    using Vantor::UI::MenuSystem::MenuButton;
    auto& menu = MenuPage<Vantor::UI::MenuSystem::SettingsMenu>(menus, "Settings");
    Engine::GameObject& page = menu.GetGameObject();
    Dim(page);

    Engine::GameObject& panel = Element(page, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, PanelSize);
    InLandscape(panel, {{0.5f, 0.5f}, {0.0f, -60.0f}, PanelSizeInLandscape});
    Picture(panel, "Rounded", Palette::Sheet);
    Engine::Text& title = Caption(panel, "Title", {0.5f, 1.0f}, {0.0f, -50.0f}, {760.0f, 130.0f},
                                  FontSize::Heading, "SETTINGS");
    Engine::GameObject& music = BuildSwitchRow(panel, "Music", "Music Switch", "AmbientSettings", 0);
    Engine::GameObject& effects = BuildSwitchRow(panel, "Effects", "Effects Switch", "SfxSettings", 1);
    Engine::GameObject& vibration =
        BuildSwitchRow(panel, "Vibration", "Vibration Switch", "VibrationSettings", 2);

    auto& privacy =
        TextButton<ActionButton>(panel, "Privacy Policy", {0.5f, 0.0f}, {0.0f, 240.0f}, {640.0f, 130.0f},
                                 "PRIVACY POLICY", Palette::Back, FontSize::Body);
    privacy.type = ActionButton::ActionButtonType::OpenPrivacyPolicy;
    InLandscape(privacy.GetGameObject(), {{0.5f, 1.0f}, {HalfMiddleInLandscape, -230.0f}, {640.0f, 130.0f}});
    auto& close = TextButton<MenuButton>(panel, "Close", {0.5f, 0.0f}, {0.0f, 60.0f}, {640.0f, 140.0f},
                                         "CLOSE", Palette::Go);
    close.menuButtonType = MenuButton::MenuButtonType::CloseMe;
    InLandscape(close.GetGameObject(), {{0.5f, 1.0f}, {HalfMiddleInLandscape, -410.0f}, {640.0f, 140.0f}});
    EnterInTurn({&title.GetGameObject(), &music, &effects, &vibration, &privacy.GetGameObject(),
                 &close.GetGameObject()});
}

} // namespace Fendra::Scenes
