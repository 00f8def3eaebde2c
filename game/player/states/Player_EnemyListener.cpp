/*
 * Puts the player into an idle stance for the enemy's super punch. StartListen enters the state,
 * then gives the timing bar a callback that holds the punch's continuation until the bar answers.
 */
#include "game/player/states/Player_EnemyListener.h"

#include "engine/animation/Animator.h"
#include "engine/log/Debug.h"
#include "game/fighting/Fighter.h"
#include "game/ui/PerfectClick.h"

#include <utility>

namespace Fendra::Player::States {

void Player_EnemyListener::OnStateEnter(BaseState* fromState) {
    Fighter_BaseState::OnStateEnter(fromState);
    if (Fighter() && Fighter()->Animator()) Fighter()->Animator()->CrossFade("Player Idle", IdleCrossFade);
    _currentState = State::Listen;
}

void Player_EnemyListener::StartListen(std::function<void(bool)> continueSuperPunch,
                                       Engine::Transform& hand) {
    if (Fighter()) Fighter()->ChangeState(this);
    // Set again because OnStateEnter does not run when there is no fighter or the change is
    // refused.
    _currentState = State::Listen;
    UI::PerfectClick::ActivateWhenFree(hand, [continueSuperPunch = std::move(continueSuperPunch)](bool) {
        Engine::Debug::Log("Complete");
        if (continueSuperPunch) continueSuperPunch(false);
    });
}

} // namespace Fendra::Player::States
