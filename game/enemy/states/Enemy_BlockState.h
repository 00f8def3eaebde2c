#pragma once
// The enemy's guard: after a hit, a blockChance chance to block for blockDuration seconds, during which
// every hit takes nothing and the state refuses every change. Trace lines "block": phase "start" and
// "end".

#include "engine/animation/Animator.h"
#include "game/fighting/states/Fighter_BaseState.h"

#include <functional>

namespace Fendra::EnemySystem {

class Enemy_BlockState final : public FightingSystem::States::Fighter_BaseState {
public:
    static constexpr std::uint32_t BlockParameter = Engine::Animator::StringToHash("Block");

    float blockChance = 0.25f;
    float blockDuration = 2.0f;

    bool IsBlocking() const { return _isBlocking; }

    std::string_view StateClassName() const override { return "Enemy_BlockState"; }

    void TryBlock();
    void StartBlock(std::function<void()> completeCallback);
    void CompleteBlock();

    void OnStateEnter(BaseState* fromState) override;
    void OnStateUpdate(float deltaTime) override;
    bool CanExitState(BaseState* /*toState*/) override { return !_isBlocking; }
    void OnStateExit(BaseState* toState) override;

private:
    bool _isBlocking = false;
    std::function<void()> _completeCallback;
};

} // namespace Fendra::EnemySystem
