#include "game/scenes/NotificationBanner.h"

#include "framework/modules/notification/NotificationManager.h"
#include "framework/modules/notification/NotificationPopup.h"
#include "framework/modules/notification/NotificationPopupAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <glm/vec4.hpp>

namespace Fendra::Scenes {
namespace {

using namespace Vantor::Modules::NotificationSystem;

constexpr glm::vec4 BannerColor{0.16f, 0.13f, 0.27f, 0.92f};
constexpr glm::vec4 TextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec2 BannerSize{900.0f, 170.0f};
constexpr float IconSize = 120.0f;
// Pinned to the top of the screen: shown a little below its edge, hidden just above it.
constexpr glm::vec3 ShownPosition{0.0f, -70.0f, 0.0f};
constexpr glm::vec3 HiddenPosition{0.0f, 260.0f, 0.0f};

Engine::RectTransform& Place(Engine::GameObject& object, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size) {
    auto& rect = object.UseTransform<Engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

} // namespace

void BuildNotifications(Engine::GameObject& services) {
    Engine::GameObject& object = services.CreateChild("Notifications");
    auto& manager = object.AddComponent<NotificationManager>();
    manager.icons = {{NotificationIconType::Idle, {"Icon_Idle"}},
                     {NotificationIconType::Warning, {"Icon_Warning"}}};

    Engine::GameObject& canvas = object.CreateChild("Notification Canvas");
    canvas.UseTransform<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(NotificationSortingOrder);

    Engine::GameObject& banner = canvas.CreateChild("Banner");
    Engine::RectTransform& rect = Place(banner, {0.5f, 1.0f}, glm::vec2(HiddenPosition), BannerSize);
    auto& panel = banner.AddComponent<Engine::Image>();
    panel.SetSprite({"Rounded"});
    panel.SetColor(BannerColor);

    auto& popup = banner.AddComponent<NotificationPopup>();
    popup.container = &rect;
    Engine::GameObject& icon = banner.CreateChild("Icon");
    Place(icon, {0.0f, 0.5f}, {30.0f, 0.0f}, glm::vec2(IconSize));
    popup.iconImage = &icon.AddComponent<Engine::Image>();
    popup.iconImage->SetRaycastTarget(false);
    Engine::GameObject& label = banner.CreateChild("Text");
    Place(label, {1.0f, 0.5f}, {-40.0f, 0.0f}, {BannerSize.x - IconSize - 100.0f, 80.0f});
    popup.text = &label.AddComponent<Engine::Text>();
    popup.text->SetFontSize(60.0f);
    popup.text->SetColor(TextColor);
    popup.text->SetRaycastTarget(false);

    auto& animation = banner.AddComponent<NotificationPopupAnimation>();
    animation.canvasGroup = &banner.AddComponent<Engine::CanvasGroup>();
    animation.rectTransform = &rect;
    animation.from = HiddenPosition;
    animation.to = ShownPosition;
    popup.popupAnimation = &animation;
    manager.notificationPopup = &popup;
}

} // namespace Fendra::Scenes
