/*
 * Plays the fist's hit feedback, if it has one, when Enemy_AttackState has dealt the damage.
 */
#include "game/enemy/EnemyHand.h"

#include "platform/feedback/FeedbackPlayer.h"

namespace Fendra::EnemySystem {

void EnemyHand::DamageTime() {
    if (hitFeedbacks) hitFeedbacks->Play();
}

} // namespace Fendra::EnemySystem
