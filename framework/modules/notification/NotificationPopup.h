#pragma once
// The notification banner. Notify shows a message: the banner fades in, stays `duration` seconds of
// real time, fades out and hides itself. A new Notify cuts the one on display off at once, without its
// fade-out. A tap on the banner, or an upward swipe of more than 20 pixels from it, dismisses it early;
// a drag that ends over the banner is a swipe, not a tap.
//
// The component sits on the banner's own object, beneath the notification service's, and hiding that
// object is what hides the banner.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/VantorFwd.h"
#include "framework/modules/notification/NotificationData.h"

namespace Vantor::Modules::NotificationSystem {

class NotificationPopup final : public Engine::Component,
                                public Engine::IPointerClickHandler,
                                public Engine::IDragHandler {
public:
    // How far up, in pixels, a drag must go from its press to dismiss the banner.
    static constexpr float SwipeDistance = 20.0f;

    Engine::Text* text = nullptr;
    Engine::Image* iconImage = nullptr;
    Engine::RectTransform* container = nullptr;
    NotificationPopupAnimation* popupAnimation = nullptr;

    void Notify(const NotificationData& notificationData, float duration);

    bool IsNotifying() const { return _isNotifying; }
    const NotificationData& Data() const { return _notificationData; }

    void Awake() override;
    void OnPointerClick(const Engine::PointerEventData& data) override;
    void OnDrag(const Engine::PointerEventData& data) override;

private:
    Engine::Routine IENotify(NotificationData notificationData, float duration);
    void ForceQuit();
    void Hide();

    NotificationData _notificationData;
    NotificationManager* _notificationManager = nullptr;
    bool _isNotifying = false;
};

} // namespace Vantor::Modules::NotificationSystem
