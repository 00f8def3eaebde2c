#pragma once
// The enemy walking to the next point of its path, every waitDuration seconds while a game is on, when
// canPatrol is set. An expired wait tries to enter patrol every frame until it can; reaching the point
// (within stopDistance) returns to idle. Trace line "patrol" with the index of the point walked to.

#include "engine/EngineFwd.h"
#include "game/FendraFwd.h"
#include "game/fighting/states/Fighter_BaseState.h"

namespace Fendra::EnemySystem {

class Enemy_PatrolState final : public FightingSystem::States::Fighter_BaseState {
public:
    bool canPatrol = false;
    EnemyPatrolPath* patrolPath = nullptr;
    float waitDuration = 10.0f;
    float moveSpeed = 10.0f;
    float stopDistance = 0.5f;

    Engine::Transform* NextPoint() const { return _nextPoint; }

    std::string_view StateClassName() const override { return "Enemy_PatrolState"; }

    void TryEnter();
    void OnStateEnter(BaseState* fromState) override;
    void OnStateUpdate(float deltaTime) override;
    void OnStateExit(BaseState* toState) override;

    void Update() override;

private:
    float _waitTimer = 0.0f;
    Engine::Transform* _nextPoint = nullptr;
};

} // namespace Fendra::EnemySystem
