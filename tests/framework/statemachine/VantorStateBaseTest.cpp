/*
 * Pins what a state does when it overrides nothing but its clock: it agrees to every check,
 * remembers its machine, and stamps the time on enter and exit. Most tests call the state's hooks
 * directly, and the last one lets a machine call them. Time moves only when a test assigns
 * `clock`, which both states read by reference, so each expected duration is a plain subtraction.
 */
#include "framework/statemachine/VantorStateBase.h"

#include "framework/statemachine/VantorStateMachine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vantor::Modules::StateMachineSystem {
namespace {

// The default behaviour alone, on a clock the test moves by hand.
class ClockedState final : public VantorStateBase<ClockedState> {
public:
    explicit ClockedState(const float& clock) : _clock(clock) {}

protected:
    float ClockNow() const override { return _clock; }

private:
    // A reference, so a state sees each new value the test assigns. The clock has to outlive the
    // state, which is why the fixture declares it first.
    const float& _clock;
};

class VantorStateBaseTest : public ::testing::Test {
protected:
    float clock = 0.0f;
    ClockedState state{clock};
    ClockedState other{clock};
    std::vector<std::string> journal;
};

TEST_F(VantorStateBaseTest, NewStateIsUnboundInactiveAndAgreesToEverything) {
    EXPECT_EQ(state.StateMachine(), nullptr);
    EXPECT_FALSE(state.IsInitialized());
    EXPECT_FALSE(state.IsActive());
    EXPECT_FLOAT_EQ(state.EnterAt(), 0.0f);
    EXPECT_FLOAT_EQ(state.ExitAt(), 0.0f);
    EXPECT_TRUE(state.CanEnterState(nullptr));
    EXPECT_TRUE(state.CanEnterState(&other));
    EXPECT_TRUE(state.CanExitState(&other));
}

TEST_F(VantorStateBaseTest, InitializeBindsTheMachine) {
    VantorStateMachine<ClockedState> machine;

    state.Initialize(&machine);

    EXPECT_EQ(state.StateMachine(), &machine);
    EXPECT_TRUE(state.IsInitialized());
    EXPECT_FALSE(state.IsActive());
}

TEST_F(VantorStateBaseTest, EnterStampsTheClockBeforeRaisingOnEnterEvent) {
    state.OnEnterEvent().Subscribe([&] {
        // The handler records the flag and the stamp as they are during the event, which shows
        // that both are set before it is raised. `to_string` writes the flag as 1 and the time
        // with six decimals.
        journal.push_back("entered active=" + std::to_string(state.IsActive()) +
                          " at=" + std::to_string(state.EnterAt()));
    });
    state.OnExitEvent().Subscribe([&] { journal.push_back("exited"); });
    clock = 2.5f;

    state.OnStateEnter(nullptr);
    clock = 4.0f;

    EXPECT_EQ(journal, (std::vector<std::string>{"entered active=1 at=2.500000"}));
    // Entered at 2.5 and read at 4.0, which gives 1.5.
    EXPECT_FLOAT_EQ(state.GetTimeSinceEnter(), 1.5f);
}

TEST_F(VantorStateBaseTest, ExitStampsTheClockBeforeRaisingOnExitEvent) {
    clock = 1.0f;
    state.OnStateEnter(nullptr);
    // Subscribed after the enter call, so an "entered" line could come only from the exit.
    state.OnEnterEvent().Subscribe([&] { journal.push_back("entered"); });
    state.OnExitEvent().Subscribe([&] {
        journal.push_back("exited active=" + std::to_string(state.IsActive()) +
                          " at=" + std::to_string(state.ExitAt()));
    });
    clock = 6.0f;

    state.OnStateExit(&other);
    clock = 7.25f;

    EXPECT_EQ(journal, (std::vector<std::string>{"exited active=0 at=6.000000"}));
    EXPECT_FLOAT_EQ(state.EnterAt(), 1.0f);
    EXPECT_FLOAT_EQ(state.GetTimeSinceExit(), 1.25f);
    // An exit leaves the enter stamp in place, so both durations go on growing: at 7.25 it is 1.25
    // since the exit at 6.0 and 6.25 since the enter at 1.0.
    EXPECT_FLOAT_EQ(state.GetTimeSinceEnter(), 6.25f);
}

TEST_F(VantorStateBaseTest, UpdateChangesNothing) {
    clock = 3.0f;
    state.OnStateEnter(nullptr);

    state.OnStateUpdate(0.5f);

    EXPECT_TRUE(state.IsActive());
    EXPECT_FLOAT_EQ(state.EnterAt(), 3.0f);
    EXPECT_FLOAT_EQ(state.ExitAt(), 0.0f);
}

TEST_F(VantorStateBaseTest, MachineSwitchesStampBothStatesOnTheSameClock) {
    VantorStateMachine<ClockedState> machine;
    clock = 1.0f;
    machine.TrySetNewState(&state);
    // The switch happens at one moment, so the old state's exit and the new state's enter must
    // both read 3.0, while the old state's enter stays at 1.0.
    clock = 3.0f;

    machine.TrySetNewState(&other);

    EXPECT_EQ(state.StateMachine(), &machine);
    EXPECT_EQ(other.StateMachine(), &machine);
    EXPECT_FALSE(state.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_FLOAT_EQ(state.EnterAt(), 1.0f);
    EXPECT_FLOAT_EQ(state.ExitAt(), 3.0f);
    EXPECT_FLOAT_EQ(other.EnterAt(), 3.0f);
}

} // namespace
} // namespace Vantor::Modules::StateMachineSystem
