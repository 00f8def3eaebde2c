#include "game/scenes/FallenEnemyView.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/fighting/Fighter.h"
#include "game/fighting/Health.h"

namespace Fendra::Scenes {

void FallenEnemyView::OnEnable() {
    FightingSystem::Health* health = enemy ? enemy->GetHealth() : nullptr;
    if (!health) return;
    _died = health->OnDie.SubscribeScoped([this] {
        Engine::TweenLocalEulerAngles(GetTransform(), {pitch, 0.0f, 0.0f}, duration)
            .SetEase(Engine::Ease::InOutSine);
    });
}

void FallenEnemyView::OnDisable() { _died.Release(); }

} // namespace Fendra::Scenes
