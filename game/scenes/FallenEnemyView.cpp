/*
 * Waits for the enemy's death event and answers it with one eased tilt of this object's own
 * transform.
 */
#include "game/scenes/FallenEnemyView.h"

#include "game/fighting/Fighter.h"
#include "game/fighting/Health.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

namespace Fendra::Scenes {

void FallenEnemyView::OnEnable() {
    FightingSystem::Health* health = enemy ? enemy->GetHealth() : nullptr;
    // Without an enemy, or without health on it, nothing is subscribed and the view stays level.
    if (!health) return;
    _died = health->OnDie.SubscribeScoped([this] {
        Engine::TweenLocalEulerAngles(GetTransform(), {pitch, 0.0f, 0.0f}, duration)
            .SetEase(Engine::Ease::InOutSine);
    });
}

void FallenEnemyView::OnDisable() { _died.Release(); }

} // namespace Fendra::Scenes
