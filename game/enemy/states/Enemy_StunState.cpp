/*
 * Holds the enemy in a stun that ends by its timer or by a call to StopStun. Stun records the
 * callback and the length and then asks for the state; entry and exit switch the animator flag and
 * play the feedbacks at each end.
 */
#include "game/enemy/states/Enemy_StunState.h"

#include "engine/feedback/FeedbackPlayer.h"
#include "game/core/GameSounds.h"
#include "game/core/TraceKinds.h"
#include "game/fighting/Fighter.h"

namespace Fendra::EnemySystem {

bool Enemy_StunState::Stun(float duration, std::function<void()> completeCallback) {
    _completeCallback = std::move(completeCallback);
    // Set before the state change because OnStateEnter already reads it for the trace. A duration
    // of 0 or -1 gives an endless stun, traced as 0.
    _isForever = duration <= 0.0f;
    _stunDuration = duration;
    return Fighter() &&
           Fighter()->ChangeState(this) == FightingSystem::Fighter::SetStateResultType::Successful;
}

void Enemy_StunState::StopStun() {
    // Idle is requested before the callback runs, so the callback can ask for a further state
    // without idle replacing it afterwards.
    if (Fighter()) Fighter()->ChangeState(Fighter()->IdleState());
    if (_completeCallback) _completeCallback();
}

void Enemy_StunState::OnStateEnter(BaseState* fromState) {
    Fighter_BaseState::OnStateEnter(fromState);
    if (Fighter() && Fighter()->Animator()) Fighter()->Animator()->SetBool(Stunning, true);
    if (startStunFeedbacks) startStunFeedbacks->Play();
    Core::Sounds::Play(Core::Sounds::Stun);
    Core::TraceKinds::Stun("start", _isForever ? 0.0f : _stunDuration);
}

void Enemy_StunState::OnStateUpdate(float /*deltaTime*/) {
    // The timer is ignored for an endless stun, which would otherwise end on its first update, as
    // any elapsed time is at least 0.
    if (!_isForever && GetTimeSinceEnter() >= _stunDuration) StopStun();
}

void Enemy_StunState::OnStateExit(BaseState* toState) {
    Fighter_BaseState::OnStateExit(toState);
    if (Fighter() && Fighter()->Animator()) Fighter()->Animator()->SetBool(Stunning, false);
    if (endStunFeedbacks) endStunFeedbacks->Play();
    Core::TraceKinds::Stun("end", GetTimeSinceEnter());
}

} // namespace Fendra::EnemySystem
