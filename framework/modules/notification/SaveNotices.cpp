/*
 * Collects the store's notices into a waiting list on every update and hands over the oldest once
 * the notification service exists and is free.
 */
#include "framework/modules/notification/SaveNotices.h"

#include "engine/save/ISaveStore.h"
#include "engine/save/SaveStore.h"
#include "framework/modules/notification/NotificationManager.h"

namespace Vantor::Modules::NotificationSystem {

void SaveNotices::Update() {
    for (std::string& notice : Engine::SaveStore::Store().TakePlayerNotices())
        _waiting.push_back(std::move(notice));
    NotificationManager* manager = NotificationManager::Instance();
    if (_waiting.empty() || manager == nullptr || manager->IsNotifying()) return;
    // Unforced is enough, as the service was just found idle; this call makes it busy, so the next
    // notice waits.
    manager->Notify(_waiting.front(), false, duration, NotificationIconType::Warning);
    _waiting.erase(_waiting.begin());
}

} // namespace Vantor::Modules::NotificationSystem
