#include "game/player/states/Player_EnemyListener.h"

#include "game/fighting/Fighter.h"
#include "game/ui/PerfectClick.h"
#include "platform/animation/Animator.h"
#include "platform/log/Debug.h"

#include <utility>

namespace Fendra::Player::States {

void Player_EnemyListener::OnStateEnter(BaseState* fromState) {
    Fighter_BaseState::OnStateEnter(fromState);
    if (Fighter() && Fighter()->Animator()) Fighter()->Animator()->CrossFade("Player Idle", IdleCrossFade);
    _currentState = State::Listen;
}

void Player_EnemyListener::StartListen(std::function<void(bool)> continueSuperPunch, Engine::Transform& hand) {
    if (Fighter()) Fighter()->ChangeState(this);
    _currentState = State::Listen;
    auto answer = [continueSuperPunch = std::move(continueSuperPunch)](bool /*success*/) {
        Engine::Debug::Log("Complete");
        if (continueSuperPunch) continueSuperPunch(false);
    };
    UI::PerfectClick* timingBar = UI::PerfectClick::Instance();
    // A bar still showing an earlier attempt would ignore this one and never answer it.
    if (timingBar && !timingBar->IsActive()) {
        timingBar->Activate(hand, std::move(answer));
    } else {
        answer(false);
    }
}

} // namespace Fendra::Player::States
