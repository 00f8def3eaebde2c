#pragma once
// On the player's camera: when the player goes down, the view drops and rolls over, as a fighter's
// would who falls, before the lose page opens. It follows the player's health while enabled.

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/FendraFwd.h"

namespace Fendra::Scenes {

class LostFightView final : public Engine::Component {
public:
    FightingSystem::Fighter* player = nullptr;
    // Degrees the view rolls and tips up to, how far it drops, and how long the fall takes.
    float roll = 32.0f;
    float pitch = -14.0f;
    float drop = 0.45f;
    float duration = 0.8f;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _died;
};

} // namespace Fendra::Scenes
