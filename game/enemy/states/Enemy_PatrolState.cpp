/*
 * Walks the enemy to one patrol point per entry and hands it back to idle on arrival. Update is
 * the component's own tick and counts the wait that leads to an entry, while OnStateUpdate does
 * the walking once the state is active. The steps go through MoveController, so the fighter
 * applies them with its other motion in LateUpdate.
 */
#include "game/enemy/states/Enemy_PatrolState.h"

#include "engine/core/Transform.h"
#include "game/core/TraceKinds.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyPatrolPath.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Fendra::EnemySystem {
namespace {

constexpr float SamePlace = 1e-5f;

} // namespace

void Enemy_PatrolState::Update() {
    if (!Fighter() || !Fighter()->IsGameOn() || !canPatrol) return;
    _waitTimer += Engine::Time::DeltaTime();
    if (_waitTimer >= waitDuration) TryEnter();
}

void Enemy_PatrolState::TryEnter() {
    if (dynamic_cast<Enemy*>(Fighter())) Fighter()->ChangeState(this);
}

void Enemy_PatrolState::OnStateEnter(BaseState* fromState) {
    Fighter_BaseState::OnStateEnter(fromState);
    // Cleared here and again on exit, so the time spent walking does not count towards the next
    // wait.
    _waitTimer = 0.0f;
    _nextPoint = patrolPath ? patrolPath->GetNextPoint() : nullptr;
    const auto& points = patrolPath ? patrolPath->points : std::vector<Engine::Transform*>{};
    const auto found = std::find(points.begin(), points.end(), _nextPoint);
    // Without a path or a matching point the search ends at end(), and the trace gets -1.
    Core::TraceKinds::Patrol(found == points.end() ? -1 : found - points.begin());
}

void Enemy_PatrolState::OnStateUpdate(float deltaTime) {
    FightingSystem::Fighter* enemy = Fighter();
    if (!enemy) return;
    if (!_nextPoint) {
        enemy->ChangeState(enemy->IdleState());
        return;
    }
    glm::vec3 toPoint = _nextPoint->Position() - enemy->GetTransform().Position();
    // Height is ignored, so a point above or below the enemy can still be reached.
    toPoint.y = 0.0f;
    const float distance = glm::length(toPoint);
    const glm::vec3 direction = distance > SamePlace ? toPoint / distance : glm::vec3(0.0f);
    // At the defaults a frame of 1/60 s moves about 0.17, less than the stop radius of 0.5, so the
    // enemy does not step over the point.
    enemy->MoveController(direction * moveSpeed * deltaTime);
    if (distance <= stopDistance) enemy->ChangeState(enemy->IdleState());
}

void Enemy_PatrolState::OnStateExit(BaseState* toState) {
    Fighter_BaseState::OnStateExit(toState);
    _waitTimer = 0.0f;
}

} // namespace Fendra::EnemySystem
