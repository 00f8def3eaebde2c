/*
 * Keeps the resting player facing the enemy at fighting distance. Each update takes the level
 * direction to the enemy, turns towards it and then, if the enemy is not moving, steps along or
 * against it.
 */
#include "game/player/states/Player_IdleState.h"

#include "engine/core/Transform.h"
#include "game/fighting/Fighter.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Fendra::Player::States {
namespace {

constexpr float SamePlace = 1e-5f;

} // namespace

void Player_IdleState::OnStateUpdate(float deltaTime) {
    FightingSystem::Fighter* player = Fighter();
    FightingSystem::Fighter* enemy = player ? player->GetMyEnemy() : nullptr;
    if (!enemy) return;
    Engine::Transform& transform = player->GetTransform();
    glm::vec3 toEnemy = enemy->GetTransform().Position() - transform.Position();
    toEnemy.y = 0.0f;
    const float distance = glm::length(toEnemy);
    // Guards the division below: two fighters on the same spot give no direction to face.
    if (distance <= SamePlace) return;
    const glm::vec3 direction = toEnemy / distance;

    // Held to 0..1: a long frame completes the turn instead of swinging past it.
    const float factor = std::clamp(deltaTime * rotateSpeed, 0.0f, 1.0f);
    const glm::quat facing = glm::quatLookAtLH(direction, glm::vec3(0.0f, 1.0f, 0.0f));
    transform.SetRotation(glm::slerp(transform.Rotation(), facing, factor));

    if (enemy->IsMoving()) return;
    // With a stopDistance of 2, the player closes in beyond 2.1, backs off inside 1.9 and stands
    // still between, so it does not jitter.
    if (distance > stopDistance + DistanceSlack) {
        player->MoveController(direction * deltaTime * moveSpeed);
    } else if (distance < stopDistance - DistanceSlack) {
        player->MoveController(-direction * deltaTime * moveSpeed);
    }
}

} // namespace Fendra::Player::States
