/*
 * Listens for the enemy's death while enabled and answers it with one eased tween of this object's
 * local rotation.
 */
#include "game/scenes/FallenEnemyView.h"

#include "engine/core/Transform.h"
#include "engine/log/Contract.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/fighting/Fighter.h"
#include "game/fighting/Health.h"

namespace Fendra::Scenes {

void FallenEnemyView::Awake() {
    // OnEnable reads `enemy` unchecked, so a view without one switches itself off here.
    if (!ENGINE_CONTRACT(enemy, "the fallen-enemy view follows the enemy")) SetEnabled(false);
}

void FallenEnemyView::OnEnable() {
    // An enemy switched off by its own contract has no health to follow.
    FightingSystem::Health* health = enemy->GetHealth();
    if (!health) return;
    _died = health->OnDie.SubscribeScoped([this] {
        // The target sets yaw and roll to zero as well as the pitch.
        Engine::TweenLocalEulerAngles(GetTransform(), {pitch, 0.0f, 0.0f}, duration)
            .SetEase(Engine::Ease::InOutSine);
    });
}

void FallenEnemyView::OnDisable() { _died.Release(); }

} // namespace Fendra::Scenes
