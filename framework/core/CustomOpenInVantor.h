#pragma once
// Marks an object for the framework's tools with an icon and a label; it does nothing at run time.

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace Vantor::Core {

class CustomOpenInVantor final : public Engine::Component {
public:
    const Engine::Sprite* Sprite() const { return sprite; }
    const std::string& Text() const { return text; }

    const Engine::Sprite* sprite = nullptr;
    std::string text = "Custom";
};

} // namespace Vantor::Core
