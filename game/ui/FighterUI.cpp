/*
 * Keeps a slider in line with a fighter's health by listening to its change event between OnEnable
 * and OnDisable.
 */
#include "game/ui/FighterUI.h"

#include "engine/log/Contract.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/Slider.h"
#include "game/fighting/Fighter.h"
#include "game/fighting/Health.h"

namespace Fendra::UI {

float FighterUI::HealthRatio() const {
    FightingSystem::Health* health = fighter->GetHealth();
    return health ? health->GetHealthRatio() : 0.0f;
}

void FighterUI::Awake() {
    // OnEnable uses both pointers unchecked, so a bar lacking either is switched off here.
    if (!ENGINE_CONTRACT(fighter && healthSlider, "a health bar needs its fighter and its slider"))
        SetEnabled(false);
}

void FighterUI::OnEnable() {
    // A fighter switched off by its own contract has no health to follow.
    FightingSystem::Health* health = fighter->GetHealth();
    if (!health) return;
    // Ignores the value passed and reads the ratio again, since the slider shows a share and not
    // health points.
    _healthChanged = health->OnCurrentHealthChanged.SubscribeScoped([this](float) {
        // Stops the previous tween, so that quick hits do not leave two tweens pulling at one
        // slider.
        Engine::TweenManager::Current().KillTweensOf(*healthSlider);
        Engine::TweenProperty<&Engine::Slider::Value, &Engine::Slider::SetValue>(*healthSlider, HealthRatio(),
                                                                                 TweenDuration)
            .SetEase(Engine::Ease::OutBack);
    });
    // Set directly, so the bar does not animate when it first appears.
    healthSlider->SetValue(HealthRatio());
}

void FighterUI::OnDisable() { _healthChanged.Release(); }

} // namespace Fendra::UI
