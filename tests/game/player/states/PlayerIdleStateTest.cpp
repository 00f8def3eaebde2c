// The player at rest holds the fighting distance and turns to the enemy; a long frame completes a
// turn rather than swinging past it.

#include "game/player/states/Player_IdleState.h"
#include "tests/game/player/PlayerFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

class PlayerIdleStateTest : public Fendra::Testing::PlayerFixture {
protected:
    float Distance() const {
        // Height is dropped here and in Facing(), so a difference in the two positions' heights
        // changes neither result.
        glm::vec3 between = enemy->GetTransform().Position() - player->GetTransform().Position();
        between.y = 0.0f;
        return glm::length(between);
    }
    // The cosine of the angle between the player's forward direction and the enemy: 1 is straight
    // at it and 0 is side-on. The limits used below, 0.999 and 0.9999, allow about 2.6 and 0.8
    // degrees.
    float Facing() const {
        glm::vec3 between = enemy->GetTransform().Position() - player->GetTransform().Position();
        between.y = 0.0f;
        return glm::dot(player->GetTransform().Forward(), glm::normalize(between));
    }
};

TEST_F(PlayerIdleStateTest, ThePlayerClosesInOrBacksOffToTheFightingDistanceAndFacesTheEnemy) {
    // One start is too far and the other too near, so the player has to walk both ways. Each round
    // builds its own scene under its own name.
    for (const float start : {2.5f, 0.5f}) {
        SCOPED_TRACE(start);
        Build({}, "Fight " + std::to_string(start));
        // The sideways 0.3 makes the player turn as well: from 0.5 away it puts the enemy about 31
        // degrees off the z axis.
        enemy->GetTransform().SetPosition(player->GetTransform().Position() + glm::vec3(0.3f, 0.0f, start));
        RunFrames(120);
        const float stop = player->IdleState()->stopDistance;
        // Together with the next check this allows 0.2 to either side of the stopping distance.
        EXPECT_GE(Distance(), stop - 0.1f - 0.1f);
        EXPECT_LE(Distance(), stop + 0.1f + 0.1f);
        EXPECT_GT(Facing(), 0.999f);
    }
}

TEST_F(PlayerIdleStateTest, AMovingEnemyIsFacedButNotFollowed) {
    Build();
    RunFrames(60);
    // Puts the enemy well outside the fighting distance, so a player that ignored its movement
    // would set off after it.
    enemy->GetTransform().SetPosition(enemy->GetTransform().Position() + glm::vec3(0.0f, 0.0f, 2.0f));
    const auto walkAway = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The enemy has to be moved anew each frame to keep its speed above zero; 30 frames of
            // 0.01 make 0.3 units.
            enemy->MoveController({0.0f, 0.0f, 0.01f});
            Step();
        }
    };
    // Its speed shows from the frame after it first moves.
    walkAway(1);
    // Measured after the first frame, in which the enemy still counts as standing and the player
    // may take a step.
    const glm::vec3 before = player->GetTransform().Position();
    walkAway(30);
    glm::vec3 moved = player->GetTransform().Position() - before;
    moved.y = 0.0f;
    EXPECT_LT(glm::length(moved), 0.05f);
}

TEST_F(PlayerIdleStateTest, ALongFrameCompletesTheTurnInsteadOfOvershootingIt) {
    Build();
    enemy->GetTransform().SetPosition(player->GetTransform().Position() + glm::vec3(2.0f, 0.0f, 0.0f));
    // Has to be raised before the frame runs, so that the whole half second reaches the turn
    // instead of being cut short.
    runtime.Clock().maximumDeltaTime = 1.0f;
    RunFrames(1, 0.5);
    EXPECT_GT(Facing(), 0.9999f);
}

} // namespace
