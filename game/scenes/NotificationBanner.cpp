/*
 * Builds the notification service under the services object, with a canvas below it that holds a
 * single reusable banner. The parts are joined by pointers: the manager knows the popup, the popup
 * knows its container, icon, text and animation, and the animation knows the banner's group, rect
 * and graph player. They all sit in the one object tree made here, so removing a part on its own
 * would leave a pointer to it behind.
 */
#include "game/scenes/NotificationBanner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/modules/notification/NotificationManager.h"
#include "framework/modules/notification/NotificationPopup.h"
#include "framework/modules/notification/NotificationPopupAnimation.h"
#include "framework/modules/notification/SaveNotices.h"
#include "game/scenes/InterfaceBuilders.h"
#include "game/scenes/InterfaceGraphs.h"
#include "game/ui/FitCanvasToScreen.h"

namespace Fendra::Scenes {
namespace {

using namespace Vantor::Modules::NotificationSystem;

constexpr glm::vec2 BannerSize{900.0f, 170.0f};
constexpr float IconSize = 120.0f;
// Pinned to the top of the screen: shown below the top bar (the coins, the settings and pause buttons),
// hidden just above the screen's edge.
constexpr glm::vec3 ShownPosition{0.0f, -TopBarHeight - 30.0f, 0.0f};
constexpr glm::vec3 HiddenPosition{0.0f, 260.0f, 0.0f};

} // namespace

void BuildNotifications(Engine::GameObject& services) {
    Engine::GameObject& object = services.CreateChild("Notifications");
    auto& manager = object.AddComponent<NotificationManager>();
    manager.icons = {{NotificationIconType::Idle, {"Icon_Idle"}},
                     {NotificationIconType::Warning, {"Icon_Warning"}}};
    object.AddComponent<SaveNotices>();

    Engine::GameObject& canvas = object.CreateChild("Notification Canvas");
    canvas.UseTransform<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(NotificationSortingOrder);
    canvas.AddComponent<UI::FitCanvasToScreen>();

    // Placed at the hidden position from the start, so the banner waits off the screen until
    // something moves it.
    Engine::GameObject& banner =
        Element(canvas, "Banner", {0.5f, 1.0f}, glm::vec2(HiddenPosition), BannerSize);
    // The banner's picture takes the taps and swipes that dismiss it.
    Picture(banner, "Rounded", Palette::Shade).SetRaycastTarget(true);
    // The reference form of the cast throws if the banner's transform is of another type, so a
    // wrong setup stops here and not later on a null pointer.
    auto& rect = dynamic_cast<Engine::RectTransform&>(banner.GetTransform());
    auto& popup = banner.AddComponent<NotificationPopup>();
    popup.container = &rect;
    popup.iconImage = &Picture(Element(banner, "Icon", {0.0f, 0.5f}, {30.0f, 0.0f}, glm::vec2(IconSize)), "",
                               Palette::White);
    // The text is 900 - 120 - 100 = 680 wide, which leaves 220 of the banner for the icon and the
    // margins; a larger icon narrows the text by the same amount.
    popup.text = &Label(
        Element(banner, "Text", {1.0f, 0.5f}, {-40.0f, 0.0f}, {BannerSize.x - IconSize - 100.0f, 80.0f}),
        60.0f, {0.5f, 0.5f});
    popup.text->SetColor(Palette::White);

    auto& animation = banner.AddComponent<NotificationPopupAnimation>();
    animation.canvasGroup = &banner.AddComponent<Engine::CanvasGroup>();
    animation.rectTransform = &rect;
    animation.from = HiddenPosition;
    animation.to = ShownPosition;
    animation.animationPlayer = AttachNamedGraph(banner, GraphedThing::Popup, "Notification");
    popup.popupAnimation = &animation;
    // The manager gets the popup last, when all the popup fields set here are filled in.
    manager.notificationPopup = &popup;
}

} // namespace Fendra::Scenes
