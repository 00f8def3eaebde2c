/*
 * Gates messages to the banner through one flag: Notify raises _isNotifying and the banner's Hide
 * lowers it through NotificationDone, so an unforced message arriving in between is dropped, not
 * queued. Notify also keeps the text, force flag and type it showed, because NotificationDismissed
 * comes later without arguments and traces from those copies.
 */
#include "framework/modules/notification/NotificationManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "framework/core/TraceKinds.h"
#include "framework/core/VantorManager.h"
#include "framework/modules/notification/NotificationPopup.h"

namespace Vantor::Modules::NotificationSystem {
namespace {

void RecordTrace(const char* result, const std::string& text, bool force, NotificationIconType type) {
    Core::TraceKinds::Notification(text, NotificationIconTypeName(type), force, result);
}

} // namespace

const char* NotificationIconTypeName(NotificationIconType type) {
    switch (type) {
    case NotificationIconType::Idle:
        return "Idle";
    case NotificationIconType::Warning:
        return "Warning";
    }
    return "Unknown";
}

void NotificationManager::Setup(Core::VantorManager* vantor) {
    _instance = this;
    _vantorManager = vantor;
    _iconsDic.clear();
    // try_emplace leaves a key that is already there alone, so a later icon of the same type
    // changes nothing; the clear above lets a repeated Setup start afresh.
    for (const NotificationIcon& icon : icons) _iconsDic.try_emplace(icon.type, icon.sprite);
    if (notificationPopup) notificationPopup->GetGameObject().SetActive(false);
}

void NotificationManager::Notify(const std::string& text, bool force, float duration,
                                 NotificationIconType type) {
    if (!force && _isNotifying) {
        RecordTrace("dropped", text, force, type);
        return;
    }
    _isNotifying = true;
    // A type without an icon sends an empty sprite, and the banner then switches its image off.
    const auto icon = _iconsDic.find(type);
    _shownText = text;
    _shownForced = force;
    _shownType = type;
    if (notificationPopup) {
        notificationPopup->Notify(
            NotificationData(text, icon != _iconsDic.end() ? icon->second : Engine::Sprite{}), duration);
    }
    RecordTrace("shown", text, force, type);
    if (Core::VantorManager::UseDebug())
        Engine::Debug::Log("Notification => <color=White>" + text + "</color>");
}

void NotificationManager::NotificationDismissed() const {
    RecordTrace("dismissed", _shownText, _shownForced, _shownType);
}

} // namespace Vantor::Modules::NotificationSystem
