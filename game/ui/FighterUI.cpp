#include "game/ui/FighterUI.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/Slider.h"
#include "game/fighting/Fighter.h"
#include "game/fighting/Health.h"

namespace Fendra::UI {

float FighterUI::HealthRatio() const {
    FightingSystem::Health* health = fighter ? fighter->GetHealth() : nullptr;
    return health ? health->GetHealthRatio() : 0.0f;
}

void FighterUI::OnEnable() {
    FightingSystem::Health* health = fighter ? fighter->GetHealth() : nullptr;
    if (!health || !healthSlider) return;
    _healthChanged = health->OnCurrentHealthChanged.SubscribeScoped([this](float) {
        Engine::TweenManager::Current().KillTweensOf(*healthSlider);
        Engine::TweenProperty<&Engine::Slider::Value, &Engine::Slider::SetValue>(*healthSlider, HealthRatio(),
                                                                                 TweenDuration)
            .SetEase(Engine::Ease::OutBack);
    });
    healthSlider->SetValue(HealthRatio());
}

void FighterUI::OnDisable() { _healthChanged.Release(); }

} // namespace Fendra::UI
