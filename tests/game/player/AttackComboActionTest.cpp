/*
 * Checks the order in which a combo hands out its punches, both at random and in sequence, and
 * when it tells of a change of index. Make fills the combo with pointers to the fixture's punches
 * and starts listening after Setup, so the lists hold what the test itself caused. Random picks
 * move the index silently, while the sequence tells of each move and ends in a cool-down.
 */
#include "game/player/AttackComboAction.h"

#include "engine/runtime/Runtime.h"
#include "game/player/AttackAction.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Fendra::Player::AttackAction;
using Fendra::Player::AttackComboAction;

// A combo over the first `count` of three punches made in code; the runtime supplies the seeded
// random numbers.
class AttackComboActionTest : public ::testing::Test {
protected:
    // The count must not exceed three, the size of the array the pointers lead into.
    void Make(size_t count) {
        for (size_t i = 0; i < count; ++i) combo.actions.push_back(&punches[i]);
        combo.Setup(nullptr);
        combo.OnCurrentComboIndexChanged.Subscribe([this](int index) { indexEvents.push_back(index); });
        combo.OnPerform.Subscribe([this] { ++performs; });
    }

    // Index of each punch of the next `picks` random choices.
    std::vector<int> RandomPicks(int picks) {
        // Subtracting the start of the array from the chosen pointer gives its index, which needs
        // a combo with at least one punch.
        std::vector<int> chosen;
        for (int i = 0; i < picks; ++i)
            chosen.push_back(static_cast<int>(combo.GetRandomAttack() - punches.data()));
        return chosen;
    }

    // Declared first so that it exists before the combo and outlives it. The fixed seed makes the
    // random picks the same in each run.
    Engine::Runtime runtime{7};
    std::array<AttackAction, 3> punches;
    AttackComboAction combo;
    std::vector<int> indexEvents;
    int performs = 0;
};

TEST_F(AttackComboActionTest, OnePunchIsAlwaysTheOneChosen) {
    Make(1);
    EXPECT_EQ(RandomPicks(5), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(combo.CurrentComboIndex(), 0);
}

TEST_F(AttackComboActionTest, TwoPunchesAlternateStartingWithTheSecond) {
    Make(2);
    // The index starts at 0 and moves before the punch is chosen, hence 1 comes first.
    EXPECT_EQ(RandomPicks(6), (std::vector<int>{1, 0, 1, 0, 1, 0}));
    EXPECT_TRUE(indexEvents.empty()) << "random picks move the index quietly";
}

TEST_F(AttackComboActionTest, WithMoreTheFirstPunchAlternatesWithARandomOther) {
    Make(3);
    // Half of the 200 picks fall on the second or third punch, so both are bound to turn up in
    // practice.
    const std::vector<int> chosen = RandomPicks(200);
    bool secondSeen = false;
    bool thirdSeen = false;
    for (size_t i = 0; i < chosen.size(); ++i) {
        if (i % 2 == 1) {
            ASSERT_EQ(chosen[i], 0) << "pick " << i;
            continue;
        }
        ASSERT_NE(chosen[i], 0) << "pick " << i;
        secondSeen |= chosen[i] == 1;
        thirdSeen |= chosen[i] == 2;
    }
    EXPECT_TRUE(secondSeen);
    EXPECT_TRUE(thirdSeen);
}

TEST_F(AttackComboActionTest, SetupAndResetTellOnlyOfARealChangeOfIndex) {
    Make(2);
    combo.Setup(nullptr);
    combo.ResetCombo();
    EXPECT_TRUE(indexEvents.empty());
    // Moves the index to 1 without telling; the Setup that follows takes it back to 0, and that
    // change is told.
    combo.GetRandomAttack();
    combo.Setup(nullptr);
    EXPECT_EQ(indexEvents, (std::vector<int>{0}));
    EXPECT_EQ(combo.CurrentComboIndex(), 0);
}

TEST_F(AttackComboActionTest, NextAttacksWalkThePunchesAndTheLastStartsTheCoolDown) {
    Make(3);
    struct Step {
        int punch;
        bool isLast;
    };
    const Step expected[] = {{0, false}, {1, false}, {2, true}, {0, false}};
    for (const Step& step : expected) {
        // Starts as the opposite of the expected answer, so the call has to write it.
        bool isLast = !step.isLast;
        EXPECT_EQ(combo.GetNextAttackAction(isLast), &punches[static_cast<size_t>(step.punch)]);
        EXPECT_EQ(isLast, step.isLast) << "punch " << step.punch;
    }
    // What is told is the index after the punch just handed out, so the third punch tells 3, one
    // past the end. The return to 0 is told on its own before the fourth punch tells 1.
    EXPECT_EQ(indexEvents, (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_EQ(performs, 1);
    // The cool-down blocks CanPerform, yet the fourth punch was still handed out.
    EXPECT_FALSE(combo.CanPerform());
}

TEST_F(AttackComboActionTest, AComboWithoutPunchesHandsOutNoneAndChangesNothing) {
    Make(0);
    EXPECT_EQ(combo.GetRandomAttack(), nullptr);
    // Starts as false, so the true below must come from the call.
    bool isLast = false;
    EXPECT_EQ(combo.GetNextAttackAction(isLast), nullptr);
    EXPECT_TRUE(isLast);
    EXPECT_TRUE(indexEvents.empty());
    EXPECT_EQ(performs, 0);
    EXPECT_TRUE(combo.CanPerform());
}

} // namespace
