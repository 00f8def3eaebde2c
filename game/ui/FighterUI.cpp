/*
 * Keeps a slider in step with a fighter's health by listening to the health's change event between
 * enabling and disabling.
 */
#include "game/ui/FighterUI.h"

#include "game/fighting/Fighter.h"
#include "game/fighting/Health.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenProperty.h"
#include "platform/ui/Slider.h"

namespace Fendra::UI {

// Without a fighter or its health the ratio is 0, an empty bar.
float FighterUI::HealthRatio() const {
    FightingSystem::Health* health = fighter ? fighter->GetHealth() : nullptr;
    return health ? health->GetHealthRatio() : 0.0f;
}

void FighterUI::OnEnable() {
    FightingSystem::Health* health = fighter ? fighter->GetHealth() : nullptr;
    if (!health || !healthSlider) return;
    _healthChanged = health->OnCurrentHealthChanged.SubscribeScoped([this](float) {
        // Ends the tween of an earlier hit, which would otherwise pull the same slider towards an
        // outdated ratio.
        Engine::TweenManager::Current().KillTweensOf(*healthSlider);
        Engine::TweenProperty<&Engine::Slider::Value, &Engine::Slider::SetValue>(*healthSlider, HealthRatio(),
                                                                                 TweenDuration)
            .SetEase(Engine::Ease::OutBack);
    });
    // Set at once, without a tween, so the bar opens at the right value.
    healthSlider->SetValue(HealthRatio());
}

void FighterUI::OnDisable() { _healthChanged.Release(); }

} // namespace Fendra::UI
