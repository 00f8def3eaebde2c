#include "framework/modules/notification/NotificationPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/modules/notification/NotificationManager.h"
#include "framework/modules/notification/NotificationPopupAnimation.h"

#include <utility>

namespace Vantor::Modules::NotificationSystem {

void NotificationPopup::Awake() { _notificationManager = GetComponentInParent<NotificationManager>(true); }

void NotificationPopup::Notify(const NotificationData& notificationData, float duration) {
    _isNotifying = true;
    GetGameObject().SetActive(true);
    StopAllRoutines();
    StartRoutine(IENotify(notificationData, duration));
}

Engine::Routine NotificationPopup::IENotify(NotificationData notificationData, float duration) {
    _notificationData = std::move(notificationData);
    text->SetText(_notificationData.Text);
    iconImage->SetSprite(_notificationData.Sprite);
    // An image without a sprite draws a plain rectangle; a message without a picture shows none.
    iconImage->SetEnabled(!_notificationData.Sprite.name.empty());
    co_await StartRoutine(popupAnimation->FadeIn({}));
    co_await Engine::WaitForSecondsRealtime(duration);
    co_await StartRoutine(popupAnimation->FadeOut({}));
    Hide();
}

void NotificationPopup::OnPointerClick(const Engine::PointerEventData& data) {
    // A drag that ends over the banner clicks it too: it is a swipe, which dismisses only upwards.
    if (!data.dragging && _isNotifying) ForceQuit();
}

void NotificationPopup::OnDrag(const Engine::PointerEventData& data) {
    const float d = data.pressPosition.y - data.position.y;
    if (_isNotifying && d < 0.0f && -d > SwipeDistance) ForceQuit();
}

void NotificationPopup::ForceQuit() {
    _isNotifying = false;
    if (_notificationManager) _notificationManager->NotificationDismissed();
    StopAllRoutines();
    StartRoutine(popupAnimation->FadeOut([this] { Hide(); }));
}

void NotificationPopup::Hide() {
    _isNotifying = false;
    if (_notificationManager) _notificationManager->NotificationDone();
    // Last: hiding the object ends the routine that calls this.
    GetGameObject().SetActive(false);
}

} // namespace Vantor::Modules::NotificationSystem
