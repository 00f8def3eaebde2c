#pragma once
// Tells the player what the save store has to say about their saves (progress that cannot be saved, a
// damaged save restored), through the notification service: one message at a time, each once, waiting
// while another message is on display.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Vantor::Modules::NotificationSystem {

class SaveNotices final : public Engine::Component {
public:
    // How long each message stays, in seconds of real time.
    float duration = 4.0f;

    void Update() override;

private:
    std::vector<std::string> _waiting;
};

} // namespace Vantor::Modules::NotificationSystem
