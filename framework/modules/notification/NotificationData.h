#pragma once
// The kinds of icon a notification can carry, the icon set a scene gives the service, and one message.

#include "engine/ui/Sprite.h"

#include <string>
#include <utility>

namespace Vantor::Modules::NotificationSystem {

enum class NotificationIconType { Idle = 0, Warning = 1 };

// "Idle" or "Warning", as traces print it.
const char* NotificationIconTypeName(NotificationIconType type);

struct NotificationIcon {
    NotificationIconType type = NotificationIconType::Idle;
    Engine::Sprite sprite;
};

// A sprite with an empty name is no picture at all.
struct NotificationData {
    NotificationData() = default;
    NotificationData(std::string text, Engine::Sprite sprite)
        : Text(std::move(text)), Sprite(std::move(sprite)) {}

    std::string Text;
    Engine::Sprite Sprite;
};

} // namespace Vantor::Modules::NotificationSystem
