/*
 * Builds the settings page: a dimmed page with a sheet that holds a title, three switch rows and
 * two buttons. Each row ties a switcher component to a saved boolean loaded by name, so the page
 * itself keeps no setting and handles no change. The rows and buttons are handed to the entrance
 * helper together at the end.
 */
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
constexpr glm::vec2 TrackSize{200.0f, 90.0f};
constexpr float HandleSize = 70.0f;
constexpr float RowHeight = 150.0f;

// One row of the panel: the setting's title at the left and its switch, called `name`, at the right.
Engine::GameObject& BuildSwitchRow(Engine::GameObject& panel, const char* title, const char* name,
                                   const char* setting, float y) {
    using Vantor::Modules::SaveValueSystem::SaveValueBool;
    // The title doubles as the row object's name, while `name` goes to the track inside it.
    Engine::GameObject& row =
        Element(panel, title, {0.5f, 1.0f}, {0.0f, y}, {PanelSize.x - 100.0f, RowHeight});
    // The title's 480 and the track's 200 take 680 of the row's 760, so 80 stays free between
    // them.
    Label(Element(row, "Name", {0.0f, 0.5f}, {0.0f, 0.0f}, {480.0f, 100.0f}), FontSize::Body, {0.0f, 0.5f})
        .SetText(title);

    Engine::GameObject& track = Element(row, name, {1.0f, 0.5f}, {0.0f, 0.0f}, TrackSize);
    Engine::Image& trackImage = Picture(track, "Rounded", Palette::Shade);
    trackImage.SetRaycastTarget(true);
    // A handle of 70 in a track 90 high leaves 10 above and below it.
    Engine::Image& handle = Picture(
        Element(track, "Handle", {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(HandleSize)), "Circle", Palette::On);
    auto& switcher = track.AddComponent<Vantor::Modules::SaveValueSystem::SaveValueSwitcher>();
    switcher.container = &trackImage;
    switcher.handle = &handle;
    switcher.onColor = Palette::On;
    switcher.offColor = Palette::Off;
    // Only this asset name links the row to its setting; the title and the object names play no
    // part in it.
    switcher.saveValueBool = Engine::Resources::Load<SaveValueBool>(setting);
    // The whole row is returned, not just the track, so the title and its switch make their
    // entrance as one item.
    return row;
}

} // namespace

void BuildSettingsScreen(Engine::GameObject& menus) {
    using Vantor::UI::Core::ActionButton;
    using Vantor::UI::MenuSystem::MenuButton;
    // Uses SettingsMenu in place of the default Menu; the name, fade time, group and graph are set
    // up the same way.
    auto& menu = MenuPage<Vantor::UI::MenuSystem::SettingsMenu>(menus, "Settings");
    Engine::GameObject& page = menu.GetGameObject();
    Dim(page);

    Engine::GameObject& panel = Element(page, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, PanelSize);
    Picture(panel, "Rounded", Palette::Sheet);
    Engine::Text& title = Caption(panel, "Title", {0.5f, 1.0f}, {0.0f, -50.0f}, {760.0f, 130.0f},
                                  FontSize::Heading, "SETTINGS");
    // The rows hang from the panel's top at -220, -370 and -520, one row height apart, so they
    // touch without overlapping. The buttons below are measured from the panel's bottom, so a
    // shorter panel brings the two groups closer together.
    Engine::GameObject& music = BuildSwitchRow(panel, "MUSIC", "Music Switch", "AmbientSettings", -220.0f);
    Engine::GameObject& effects =
        BuildSwitchRow(panel, "EFFECTS", "Effects Switch", "SfxSettings", -220.0f - RowHeight);
    Engine::GameObject& vibration = BuildSwitchRow(panel, "VIBRATION", "Vibration Switch",
                                                   "VibrationSettings", -220.0f - 2.0f * RowHeight);

    auto& privacy =
        TextButton<ActionButton>(panel, "Privacy Policy", {0.5f, 0.0f}, {0.0f, 240.0f}, {640.0f, 130.0f},
                                 "PRIVACY POLICY", Palette::Back, FontSize::Body);
    privacy.type = ActionButton::ActionButtonType::OpenPrivacyPolicy;
    auto& close = TextButton<MenuButton>(panel, "Close", {0.5f, 0.0f}, {0.0f, 60.0f}, {640.0f, 140.0f},
                                         "CLOSE", Palette::Go);
    // Closes the page the button belongs to, so no page name is set, unlike the pause page's
    // settings button.
    close.menuButtonType = MenuButton::MenuButtonType::CloseMe;
    // Listed from top to bottom as they stand on the panel; a new row or button has to be added
    // here too, at its own place.
    EnterInTurn({&title.GetGameObject(), &music, &effects, &vibration, &privacy.GetGameObject(),
                 &close.GetGameObject()});
}

} // namespace Fendra::Scenes
