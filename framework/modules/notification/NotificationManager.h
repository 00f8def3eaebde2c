#pragma once
// The notification service: shows one-line messages with an icon in the banner beneath it.
//
// Notify drops an unforced message while another is on display; a forced one replaces it at once,
// from its fade-in. Each message is traced as shown or dropped, and dismissed when the player taps
// or swipes it away.
//
// Placing it: a set-up service beneath the framework manager, with the banner (a NotificationPopup on
// its own object, under a canvas of its own) beneath it and one icon per type:
//
//     auto& notifications = services.CreateChild("Notifications").AddComponent<NotificationManager>();
//     notifications.notificationPopup = &banner.AddComponent<NotificationPopup>();
//     notifications.icons = {{NotificationIconType::Idle, {"Icon_Idle"}}};

#include "engine/core/Component.h"
#include "framework/VantorFwd.h"
#include "framework/core/ISetup.h"
#include "framework/modules/notification/NotificationData.h"

#include <map>
#include <string>
#include <vector>

namespace Vantor::Modules::NotificationSystem {

class NotificationManager final : public Engine::Component, public Core::ISetup {
public:
    static NotificationManager* Instance() { return _instance.Get(); }

    NotificationPopup* notificationPopup = nullptr;
    std::vector<NotificationIcon> icons;

    bool IsNotifying() const { return _isNotifying; }

    Core::VantorManager* VantorManager() const override { return _vantorManager; }
    // Of two icons of one type, the first is used.
    void Setup(Core::VantorManager* vantor) override;

    // `duration` is how long the message stays, in seconds of real time, between its fade-in and
    // its fade-out.
    void Notify(const std::string& text, bool force, float duration, NotificationIconType type);
    // Called by the banner once it is hidden again.
    void NotificationDone() { _isNotifying = false; }
    // Called by the banner when the player sends the message away early.
    void NotificationDismissed() const;

private:
    inline static Engine::WeakRef<NotificationManager> _instance;

    Core::VantorManager* _vantorManager = nullptr;
    bool _isNotifying = false;
    std::map<NotificationIconType, Engine::Sprite> _iconsDic;
    // The message on display, for the trace of its dismissal.
    std::string _shownText;
    bool _shownForced = false;
    NotificationIconType _shownType = NotificationIconType::Idle;
};

} // namespace Vantor::Modules::NotificationSystem
