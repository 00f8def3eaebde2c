#pragma once
// Opens the game scene once the first scene's services are up.

#include "platform/core/Component.h"

namespace Fendra::Scenes {

class OpenGameScene final : public Engine::Component {
public:
    void Start() override;
};

} // namespace Fendra::Scenes
