/*
 * Exercises the stamina gauge: spending, overheating, refilling and the events that report each.
 * Make() puts a gauge in a scene with its listeners attached, and the tests then alternate direct
 * calls, which act at once, with frames, in which the refill and the return to normal happen.
 * State changes and refusals go into one journal, so comparing it whole checks their order as well
 * as their number. The expected amounts rest on sixty frames to a second.
 */
#include "game/player/PlayerStamina.h"

#include "engine/time/Time.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Fendra::Player::PlayerStamina;
using State = PlayerStamina::State;

// A gauge on its own object, awoken by the first frame, with its state changes and refusals journaled.
class PlayerStaminaTest : public Fendra::Testing::RuntimeFixture {
protected:
    // The listeners are attached while the scene is being built, before the gauge fills itself, so
    // that first fill is counted as one stamina event. The callback has run by the time LoadScene
    // returns, which is what makes the dereference at the end valid.
    PlayerStamina& Make(float maxStamina = 100.0f) {
        LoadScene("Main", [&](Engine::Scene& scene) {
            stamina = &scene.CreateGameObject("Player").AddComponent<PlayerStamina>();
            stamina->maxStamina = maxStamina;
            stamina->OnStaminaChanged.Subscribe([this](float) { ++staminaEvents; });
            stamina->OnStateChanged.Subscribe(
                [this](State state) { journal.push_back(std::string(PlayerStamina::StateName(state))); });
            stamina->OnFailedToUse.Subscribe([this] { journal.push_back("failed"); });
        });
        return *stamina;
    }

    // Spends `amount` each frame while the gauge allows it; returns the frames it took to overheat.
    int PunchUntilOverheated(PlayerStamina& gauge, float amount) {
        int punches = 0;
        // The cap of 100 ends the loop if the gauge goes on accepting punches without overheating.
        // The frame run after each punch also lets the gauge refill a little between punches, and
        // once more after the punch that overheats it.
        while (gauge.CurrentState() == State::Normal && punches < 100) {
            if (gauge.CanUse(amount)) {
                gauge.Use(amount);
                ++punches;
            }
            RunFrames(1);
        }
        return punches;
    }

    PlayerStamina* stamina = nullptr;
    std::vector<std::string> journal;
    int staminaEvents = 0;
};

TEST_F(PlayerStaminaTest, TheGaugeIsFullOnceCreated) {
    PlayerStamina& gauge = Make(80.0f);
    EXPECT_EQ(gauge.CurrentStamina(), 80.0f);
    EXPECT_EQ(gauge.GetRatio(), 1.0f);
    EXPECT_EQ(gauge.CurrentState(), State::Normal);
    EXPECT_EQ(gauge.refillRate, 5.0f);
    EXPECT_EQ(gauge.refillRateOverheated, 10.0f);
    // The single event is the fill from empty to the maximum.
    EXPECT_EQ(staminaEvents, 1);
    RunFrames(3);
    EXPECT_EQ(staminaEvents, 1) << "a full gauge is not written again";
}

TEST_F(PlayerStaminaTest, AUseThatLeavesOneOrLessOverheats) {
    struct Case {
        float use;
        float left;
        State state;
    };
    // The threshold sits at exactly 1: using 99 of 100 leaves 1 and overheats, while 98.5 leaves
    // 1.5 and does not. Using 130 stops at 0 rather than going to -30.
    const Case cases[] = {
        {30.0f, 70.0f, State::Normal},
        {98.5f, 1.5f, State::Normal},
        {99.0f, 1.0f, State::Overheated},
        {130.0f, 0.0f, State::Overheated},
    };
    PlayerStamina& gauge = Make();
    for (const Case& use : cases) {
        // Refilling does not clear an overheat, so each case needs both calls to start full and
        // normal. No frame runs in the loop, so the amounts left can be compared exactly.
        gauge.SetMaxStamina(100.0f);
        gauge.SetState(State::Normal);
        gauge.Use(use.use);
        EXPECT_EQ(gauge.CurrentStamina(), use.left) << "use " << use.use;
        EXPECT_EQ(gauge.CurrentState(), use.state) << "use " << use.use;
    }
}

TEST_F(PlayerStaminaTest, OverheatedOnlyCanUseRefusesAndEachRefusalIsTold) {
    PlayerStamina& gauge = Make();
    EXPECT_TRUE(gauge.CanUse(20.0f));
    gauge.Use(100.0f);
    // Drops the overheat entry, leaving only the refusals to compare.
    journal.clear();
    EXPECT_FALSE(gauge.CanUse(20.0f));
    // Even a use that costs nothing is refused while overheated.
    EXPECT_FALSE(gauge.CanUse(0.0f));
    // The gauge is full again but still overheated, as no frame has run. Use() does not look at
    // the state, so it takes 30 from 100 and leaves 70.
    gauge.SetMaxStamina(100.0f);
    gauge.Use(30.0f);
    EXPECT_EQ(gauge.CurrentStamina(), 70.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"failed", "failed"}));
}

TEST_F(PlayerStaminaTest, TheFifthQuickPunchOverheatsAndTheGaugeRefillsToNormalInTenSeconds) {
    PlayerStamina& gauge = Make();
    // Each frame gives back 5 / 60, about 0.08. Four punches and four refills leave about 20.3, so
    // the fifth leaves about 0.3, which is below the threshold of 1.
    EXPECT_EQ(PunchUntilOverheated(gauge, 20.0f), 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"Overheated"}));
    // This question is itself journaled, as the "failed" between the two state changes below.
    EXPECT_FALSE(gauge.CanUse(20.0f));

    const float atOverheat = gauge.CurrentStamina();
    EXPECT_LT(atOverheat, 2.0f);
    // One second at the overheated rate of 10 gives back 10.
    RunFrames(60);
    EXPECT_NEAR(gauge.CurrentStamina(), atOverheat + 10.0f, 0.01f);
    // Nine seconds after the overheat the gauge holds a little over 90 and is still overheated.
    // Only reaching the maximum, within the tenth second, brings it back to normal.
    RunFrames(60 * 8);
    EXPECT_EQ(gauge.CurrentState(), State::Overheated);
    RunFrames(60);
    EXPECT_EQ(gauge.CurrentState(), State::Normal);
    EXPECT_EQ(gauge.CurrentStamina(), 100.0f);
    EXPECT_TRUE(gauge.CanUse(20.0f));
    EXPECT_EQ(journal, (std::vector<std::string>{"Overheated", "failed", "Normal"}));
}

TEST_F(PlayerStaminaTest, ANormalGaugeRefillsAtItsRateUpToTheMaximumInScaledTime) {
    PlayerStamina& gauge = Make();
    gauge.Use(50.0f);
    // Two seconds at the normal rate of 5 lift 50 to 60.
    RunFrames(120);
    EXPECT_NEAR(gauge.CurrentStamina(), 60.0f, 0.01f);
    // With time stopped, a second's worth of frames adds nothing.
    Engine::Time::SetTimeScale(0.0f);
    RunFrames(60);
    EXPECT_NEAR(gauge.CurrentStamina(), 60.0f, 0.01f);
    Engine::Time::SetTimeScale(1.0f);
    // Nine seconds would add 45 where only 40 is missing, so the gauge has to stop at 100.
    RunFrames(60 * 9);
    EXPECT_EQ(gauge.CurrentStamina(), 100.0f);
    EXPECT_EQ(gauge.CurrentState(), State::Normal);
}

TEST_F(PlayerStaminaTest, ANewMaximumRefillsTheGaugeAndAnOverheatEndsNextFrame) {
    PlayerStamina& gauge = Make();
    gauge.Use(100.0f);
    // The new maximum also fills the gauge, but the state is looked at again only in the next
    // frame.
    gauge.SetMaxStamina(150.0f);
    EXPECT_EQ(gauge.CurrentStamina(), 150.0f);
    EXPECT_EQ(gauge.maxStamina, 150.0f);
    EXPECT_EQ(gauge.CurrentState(), State::Overheated);
    RunFrames(1);
    EXPECT_EQ(gauge.CurrentState(), State::Normal);
}

TEST_F(PlayerStaminaTest, AGaugeWithNoRoomOverheatsOnEveryUseAndCountsAsFull) {
    for (const float maximum : {0.0f, -5.0f}) {
        // This gauge belongs to no object and sees no frame, so the calls alone produce the
        // results. The stamina is 0 even for a maximum of -5, and the ratio is 1 where a division
        // by zero would give no usable value.
        PlayerStamina gauge;
        gauge.SetMaxStamina(maximum);
        EXPECT_EQ(gauge.CurrentStamina(), 0.0f) << maximum;
        EXPECT_EQ(gauge.GetRatio(), 1.0f) << maximum;
        gauge.Use(5.0f);
        EXPECT_EQ(gauge.CurrentState(), State::Overheated) << maximum;
    }
    PlayerStamina& gauge = Make(0.0f);
    gauge.Use(20.0f);
    // With a maximum of 0 the gauge is full while empty, so one frame ends the overheat and the
    // next use can start another.
    RunFrames(1);
    EXPECT_EQ(gauge.CurrentState(), State::Normal);
    gauge.Use(20.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Overheated", "Normal", "Overheated"}));
}

TEST_F(PlayerStaminaTest, SettingTheSameStateTellsNoOne) {
    PlayerStamina& gauge = Make();
    // The gauge starts in Normal, so this call and the second overheat change nothing; the journal
    // keeps one entry from three calls.
    gauge.SetState(State::Normal);
    gauge.SetState(State::Overheated);
    gauge.SetState(State::Overheated);
    EXPECT_EQ(journal, (std::vector<std::string>{"Overheated"}));
}

} // namespace
