/*
 * Swaps the model worn by a hand and passes a landed punch on to its optional feedback.
 */
#include "game/player/PlayerHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/runtime/Runtime.h"
#include "game/player/PlayerHandSkin.h"

namespace Fendra::Player {

void PlayerHand::Setup(const PlayerHandSkin* handSkin) {
    // The old model goes first, so two are never worn by this hand; the reference is cleared for
    // the case without a new skin.
    if (Engine::GameObject* worn = _skin.Get()) Engine::Destroy(*worn);
    _skin.Reset();
    if (!handSkin) return;
    Engine::GameObject& holder = container ? container->GetGameObject() : GetGameObject();
    _skin.Reset(&handSkin->Skin().Instantiate(holder, mirrored));
}

void PlayerHand::DamageTime() {
    if (hitFeedbacks) hitFeedbacks->Play();
}

} // namespace Fendra::Player
