#pragma once
// The enemy's death, final: entered when its health dies (or, when the state then under way refused,
// as soon as it can be left). The head stops aiming at the player, the body goes limp under physics
// (the ragdoll), dieFeedbacks play and the fight manager is told, which wins the game. When the ragdoll
// reports the body dead, the head is thrown backward at `force`.
//
// Its subscriptions (the health's death, the ragdoll's) last while it is enabled.

#include "engine/EngineFwd.h"
#include "engine/events/Event.h"
#include "game/FendraFwd.h"
#include "game/fighting/states/Fighter_BaseState.h"

namespace Fendra::EnemySystem {

class Enemy_DieState final : public FightingSystem::States::Fighter_BaseState {
public:
    Engine::FeedbackPlayer* dieFeedbacks = nullptr;
    Engine::AimRig* aimRig = nullptr;
    float force = 10.0f;

    std::string_view StateClassName() const override { return "Enemy_DieState"; }

    using Fighter_BaseState::Initialize;
    void Initialize(Machine* vantorStateMachine, FightingSystem::Fighter* fighter) override;

    void OnDie();
    void OnStateEnter(BaseState* fromState) override;
    bool CanExitState(BaseState* /*toState*/) override { return false; }
    void OnPuppetDeath();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();

    Enemy* _enemy = nullptr;
    Engine::Subscription _died;
    Engine::Subscription _puppetDied;
};

} // namespace Fendra::EnemySystem
