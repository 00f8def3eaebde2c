/*
 * Subscribes to the player's death while enabled and answers it with two tweens, one turning and
 * one lowering the view.
 */
#include "game/scenes/LostFightView.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/fighting/Fighter.h"
#include "game/fighting/Health.h"

namespace Fendra::Scenes {

// Set the player before this runs; without a player or its health nothing is subscribed until the
// next enable.
void LostFightView::OnEnable() {
    FightingSystem::Health* health = player ? player->GetHealth() : nullptr;
    if (!health) return;
    _died = health->OnDie.SubscribeScoped([this] {
        Engine::Transform& view = GetTransform();
        Engine::TweenLocalEulerAngles(view, {pitch, 0.0f, roll}, duration).SetEase(Engine::Ease::InQuad);
        // The drop is measured from where the view is at the moment of death, while the angles are
        // absolute.
        Engine::TweenLocalPosition(view, view.LocalPosition() - glm::vec3(0.0f, drop, 0.0f), duration)
            .SetEase(Engine::Ease::InQuad);
    });
}

void LostFightView::OnDisable() { _died.Release(); }

} // namespace Fendra::Scenes
