/*
 * Plays the fist's feedback when asked, if it has any.
 */
#include "game/enemy/EnemyHand.h"

#include "engine/feedback/FeedbackPlayer.h"

namespace Fendra::EnemySystem {

void EnemyHand::DamageTime() {
    if (hitFeedbacks) hitFeedbacks->Play();
}

} // namespace Fendra::EnemySystem
