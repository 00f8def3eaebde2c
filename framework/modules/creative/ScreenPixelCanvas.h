#pragma once
// Keeps its object's canvas at one unit per screen pixel, whatever the screen's size, so that overlay
// elements anchored at the bottom-left corner can be placed at pointer positions as they are.

#include "engine/core/Component.h"

namespace Vantor::Modules::CreativeSystem {

class ScreenPixelCanvas final : public Engine::Component {
public:
    void OnEnable() override { FollowScreen(); }
    void Update() override { FollowScreen(); }

private:
    void FollowScreen();
};

} // namespace Vantor::Modules::CreativeSystem
