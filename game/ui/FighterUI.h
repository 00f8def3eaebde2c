#pragma once
// One fighter's health bar: set to its health ratio when enabled, then tweened to the new ratio over
// 0.2 s with an out-back ease at every change. Its subscription lasts while it is enabled.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/FendraFwd.h"

namespace Fendra::UI {

class FighterUI final : public Engine::Component {
public:
    static constexpr float TweenDuration = 0.2f;

    FightingSystem::Fighter* fighter = nullptr;
    Engine::Slider* healthSlider = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float HealthRatio() const;

    Engine::Subscription _healthChanged;
};

// Holds the scene's fight manager for the interface; it does nothing itself.
class GameUI final : public Engine::Component {
public:
    FightingSystem::FightingManager* fightingManager = nullptr;
};

} // namespace Fendra::UI
