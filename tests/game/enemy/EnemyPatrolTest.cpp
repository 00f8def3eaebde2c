// The enemy's patrol path and state.

#include "engine/core/Transform.h"
#include "game/enemy/EnemyPatrolPath.h"
#include "tests/game/enemy/EnemyFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

// Drives the patrol with a path of three points placed by hand. SetUp builds the scene, runs one
// frame, then gives the patrol state the path, its speed and its stop distance. One test draws
// points straight from the path, and the other lets the game run and follows the enemy from idle
// into patrol and back.
class EnemyPatrolTest : public Fendra::Testing::EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        Build([this](Engine::Scene& scene) {
            Engine::GameObject& object = scene.CreateGameObject("Path");
            path = &object.AddComponent<Fendra::EnemySystem::EnemyPatrolPath>();
            for (const glm::vec3 at :
                 {glm::vec3(-0.5f, 0.0f, 0.6f), glm::vec3(0.5f, 0.0f, 0.6f), glm::vec3(0.0f, 0.0f, 1.0f)}) {
                Engine::GameObject& point = object.CreateChild("Point");
                point.GetTransform().SetPosition(at);
                path->points.push_back(&point.GetTransform());
            }
        });
        Step();
        patrol = enemy->PatrolState();
        patrol->patrolPath = path;
        patrol->waitDuration = 1.0f;
        patrol->moveSpeed = 2.0f;
        patrol->stopDistance = 0.1f;
        // With the attack state off, a fight does not compete with the walk.
        enemy->AttackState()->SetEnabled(false);
    }

    Fendra::EnemySystem::EnemyPatrolPath* path = nullptr;
    Fendra::EnemySystem::Enemy_PatrolState* patrol = nullptr;
};

TEST_F(EnemyPatrolTest, TheBagGivesEveryPointOncePerCycleAndASinglePointAlways) {
    for (int cycle = 0; cycle < 4; ++cycle) {
        // Three draws that fill a set of three cannot hold a repeat. Four cycles show that the bag
        // is refilled each time it runs out.
        std::set<Engine::Transform*> drawn;
        for (int call = 0; call < 3; ++call) drawn.insert(path->GetNextPoint());
        EXPECT_EQ(drawn.size(), 3u) << cycle;
    }
    // The list shrinks after the path has been in use, so a draw has to follow the current points
    // and not ones remembered from before.
    path->points.resize(1);
    for (int call = 0; call < 3; ++call) EXPECT_EQ(path->GetNextPoint(), path->points[0]);
    path->points.clear();
    EXPECT_EQ(path->GetNextPoint(), nullptr);
}

TEST_F(EnemyPatrolTest, WithPatrolOnTheEnemyWalksToAPointAndStopsThere) {
    ASSERT_TRUE(game->StartGame());
    for (int frame = 0; frame < 120; ++frame) Step();
    EXPECT_TRUE(trace.Lines("patrol").empty()) << "canPatrol is off";

    patrol->canPatrol = true;
    ASSERT_TRUE(RunUntil([&] { return EnemyState() == patrol; }, 120));
    // The target is read while the patrol is under way, to have something to measure against once
    // the enemy is idle again.
    Engine::Transform* point = patrol->NextPoint();
    ASSERT_NE(point, nullptr);
    ASSERT_TRUE(RunUntil([&] { return EnemyState() == enemy->IdleState(); }, 300));
    glm::vec3 left = point->Position() - enemy->GetTransform().Position();
    // Only the distance along the floor counts. The limit of 0.2 is twice the stop distance of
    // 0.1, which leaves room for the last frame's movement.
    left.y = 0.0f;
    EXPECT_LT(glm::length(left), 0.2f);
    const auto lines = trace.Lines("patrol");
    ASSERT_EQ(lines.size(), 1u);
    // The trace names the point by its index in the path's list, so the pointer is turned back
    // into that index.
    const auto index = std::find(path->points.begin(), path->points.end(), point) - path->points.begin();
    EXPECT_EQ(lines[0]["point"], index);
}

} // namespace
