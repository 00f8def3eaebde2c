/*
 * Puts the enemy into a timed guard, on a random roll or on request, and returns it to idle once
 * blockDuration has passed. Entry raises _isBlocking, which makes CanExitState refuse, so the way
 * out runs through CompleteBlock, which lowers the flag first.
 */
#include "game/enemy/states/Enemy_BlockState.h"

#include "engine/random/Random.h"
#include "game/core/TraceKinds.h"
#include "game/fighting/Fighter.h"

namespace Fendra::EnemySystem {

void Enemy_BlockState::TryBlock() {
    if (Engine::Random::Value() <= blockChance) StartBlock(nullptr);
}

void Enemy_BlockState::StartBlock(std::function<void()> completeCallback) {
    if (!Fighter() || Fighter()->ChangeState(this) != FightingSystem::Fighter::SetStateResultType::Successful)
        return;
    // Stored only after a successful entry, so a refused request cannot replace the callback of a
    // block under way.
    _completeCallback = std::move(completeCallback);
}

void Enemy_BlockState::OnStateEnter(BaseState* fromState) {
    Fighter_BaseState::OnStateEnter(fromState);
    if (Fighter() && Fighter()->Animator()) Fighter()->Animator()->SetBool(BlockParameter, true);
    _isBlocking = true;
    Core::TraceKinds::Block("start");
}

void Enemy_BlockState::OnStateUpdate(float /*deltaTime*/) {
    if (GetTimeSinceEnter() >= blockDuration) CompleteBlock();
}

void Enemy_BlockState::CompleteBlock() {
    // Emptied before the call, so the callback runs once per block; _isBlocking is still true
    // while it runs.
    if (_completeCallback) std::exchange(_completeCallback, nullptr)();
    // Must come before the change to idle, which CanExitState would otherwise refuse.
    _isBlocking = false;
    if (Fighter()) Fighter()->ChangeState(Fighter()->IdleState());
}

void Enemy_BlockState::OnStateExit(BaseState* toState) {
    Fighter_BaseState::OnStateExit(toState);
    if (Fighter() && Fighter()->Animator()) Fighter()->Animator()->SetBool(BlockParameter, false);
    Core::TraceKinds::Block("end");
}

} // namespace Fendra::EnemySystem
