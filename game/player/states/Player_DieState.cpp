/*
 * Turns the health's die message into the player's last state. Entering it plays the animation,
 * reports the death to the fight manager and starts the feedback, each step skipped when its
 * object is absent.
 */
#include "game/player/states/Player_DieState.h"

#include "engine/animation/Animator.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/runtime/Runtime.h"
#include "game/fighting/Fighter.h"
#include "game/fighting/FightingManager.h"
#include "game/fighting/Health.h"

namespace Fendra::Player::States {

void Player_DieState::Awake() {
    RegisterMessage(FightingSystem::Health::DieMessage, [this](const std::any&) {
        // The change can be refused during a hit reaction; Player_DamageState then makes it when
        // its animation completes.
        if (Fighter()) Fighter()->ChangeState(this);
    });
}

void Player_DieState::OnStateEnter(BaseState* fromState) {
    Fighter_BaseState::OnStateEnter(fromState);
    if (Fighter() && Fighter()->Animator()) Fighter()->Animator()->Play(AnimationState);
    if (auto* fightingManager = Engine::FindObjectOfType<FightingSystem::FightingManager>())
        fightingManager->OnPlayerDie();
    if (dieFeedbacks) dieFeedbacks->Play();
}

} // namespace Fendra::Player::States
