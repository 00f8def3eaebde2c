#pragma once
// On the player's camera: when the enemy dies, the view tilts down to the floor where its body falls.
// It follows the enemy's health while enabled.

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/FendraFwd.h"

namespace Fendra::Scenes {

class FallenEnemyView final : public Engine::Component {
public:
    FightingSystem::Fighter* enemy = nullptr;
    // Degrees below the horizon the view ends at, and how long it takes to get there.
    float pitch = 42.0f;
    float duration = 1.2f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _died;
};

} // namespace Fendra::Scenes
