/*
 * Drives one action by hand through Setup, Perform and UpdateAction and checks its timer,
 * readiness and ratio. Both events write into one journal, so the tests can check their order as
 * well as their number. No frames run: time passes just by the seconds given to UpdateAction.
 */
#include "game/player/DodgeAction.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Fendra::Player::DodgeAction;

// The cool-down is the same for every kind of action; a dodge is the simplest to make.
class PlayerActionTest : public ::testing::Test {
protected:
    PlayerActionTest() {
        action.OnPerform.Subscribe([this] { journal.push_back("perform"); });
        action.OnCanPerformChanged.Subscribe(
            [this](bool canPerform) { journal.push_back(canPerform ? "ready" : "cooling"); });
    }

    DodgeAction action;
    std::vector<std::string> journal;
};

TEST_F(PlayerActionTest, ANewActionIsNotReadyUntilSetUp) {
    EXPECT_EQ(action.coolDown, 2.0f);
    EXPECT_FALSE(action.CanPerform());
    EXPECT_EQ(action.Timer(), 0.0f);
    EXPECT_EQ(action.PlayerController(), nullptr);
}

// Setup sets the timer to the cool-down plus one, here 4 + 1 = 5, so the ratio is 5 / 4 = 1.25 and
// can exceed 1. The second Setup finds the action ready and announces nothing.
TEST_F(PlayerActionTest, SetupMakesItReadyOneSecondBeyondTheCoolDown) {
    action.coolDown = 4.0f;
    action.Setup(nullptr);
    EXPECT_TRUE(action.CanPerform());
    EXPECT_EQ(action.Timer(), 5.0f);
    EXPECT_FLOAT_EQ(action.GetRatio(), 1.25f);
    action.Setup(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"ready"}));
}

TEST_F(PlayerActionTest, PerformStartsTheCoolDownAndUpdatesCountItDown) {
    action.Setup(nullptr);
    journal.clear();
    action.Perform();
    EXPECT_FALSE(action.CanPerform());
    EXPECT_EQ(action.GetRatio(), 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"cooling", "perform"}));

    // With the default cool-down of 2, 1.5 seconds give 1.5 / 2 = 0.75, and the next 0.5 reaches
    // exactly 2, which already counts as ready.
    action.UpdateAction(1.5f);
    EXPECT_FALSE(action.CanPerform());
    EXPECT_FLOAT_EQ(action.GetRatio(), 0.75f);
    action.UpdateAction(0.5f);
    EXPECT_TRUE(action.CanPerform());
    EXPECT_EQ(action.Timer(), 2.0f);
    action.UpdateAction(1.0f);
    EXPECT_EQ(action.Timer(), 2.0f) << "a ready action's timer stands still";
    EXPECT_EQ(journal, (std::vector<std::string>{"cooling", "perform", "ready"}));
}

TEST_F(PlayerActionTest, PerformDuringTheCoolDownRestartsItWithoutAnotherChange) {
    action.Setup(nullptr);
    action.Perform();
    action.UpdateAction(1.5f);
    journal.clear();
    action.Perform();
    EXPECT_EQ(action.Timer(), 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"perform"}));
    // Without the restart the timer would stand at 1.5 + 1.5 = 3, beyond the cool-down of 2, and
    // the action would be ready.
    action.UpdateAction(1.5f);
    EXPECT_FALSE(action.CanPerform());
}

TEST_F(PlayerActionTest, WithoutACoolDownItIsReadyAgainOnTheNextUpdate) {
    action.coolDown = 0.0f;
    action.Setup(nullptr);
    EXPECT_EQ(action.GetRatio(), 1.0f);
    action.Perform();
    EXPECT_FALSE(action.CanPerform());
    EXPECT_EQ(action.GetRatio(), 0.0f) << "not a division by zero";
    // Even an update of zero seconds is enough, since a timer of 0 has reached a cool-down of 0.
    // With no cool-down the ratio is 1 when ready and 0 when not.
    action.UpdateAction(0.0f);
    EXPECT_TRUE(action.CanPerform());
    EXPECT_EQ(action.GetRatio(), 1.0f);
}

} // namespace
