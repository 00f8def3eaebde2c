/*
 * Pins how a state machine switches: which checks it asks, the order of the calls to both states,
 * what it reports, and what happens when a hook asks for another switch midway. Three recording
 * states and a change listener write to one journal, so a single comparison covers both the calls
 * and their order. A full switch reads canEnter, canExit, init on a first entry, exit, enter,
 * changed. The last tests fix the number and name of each result value.
 */
#include "framework/statemachine/VantorStateMachine.h"

#include "tests/framework/statemachine/RecordingState.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace Vantor::Modules::StateMachineSystem {
namespace {

using Testing::Journal;
using Testing::RecordingState;
using Machine = VantorStateMachine<RecordingState>;
using Result = Machine::SetStateResultType;

class VantorStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override { RecordChanges(machine); }

    // Kept apart from `SetUp` so that tests which build a machine of their own can record its
    // changes too. The listener writes to the fixture's journal, so its lines fall among those of
    // the states.
    void RecordChanges(Machine& target) {
        target.OnStateChanged.Subscribe([this](RecordingState* current, RecordingState* last) {
            journal.push_back("changed:" + RecordingState::NameOf(current) + "<-" +
                              RecordingState::NameOf(last));
        });
    }

    // Enters `state` and forgets the calls that took.
    void StartIn(RecordingState& state) {
        // A failed assertion here leaves only this helper, not the test that called it, and the
        // journal is then not cleared.
        ASSERT_EQ(machine.TrySetNewState(&state), Result::Successful);
        journal.clear();
    }

    // The journal and the clock come before the states because the states keep references to them,
    // and the machine comes last so that it is destroyed before the states it points to.
    Journal journal;
    float clock = 0.0f;
    RecordingState a{"A", journal, clock};
    RecordingState b{"B", journal, clock};
    RecordingState c{"C", journal, clock};
    Machine machine;
};

// A null request is answered before either check runs, so the journal stays empty and the current
// state is kept.
TEST_F(VantorStateMachineTest, NoStateIsRefusedWithoutAskingAnyone) {
    StartIn(a);

    EXPECT_EQ(machine.TrySetNewState(nullptr), Result::NullState);

    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine.CurrentState(), &a);
}

TEST_F(VantorStateMachineTest, TheCurrentStateIsNeverReEntered) {
    StartIn(a);

    EXPECT_EQ(machine.TrySetNewState(&a), Result::SameState);

    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(a.IsActive());
}

TEST_F(VantorStateMachineTest, FirstSwitchOfAnEmptyMachineEntersWithNoPreviousState) {
    EXPECT_EQ(machine.TrySetNewState(&a), Result::Successful);

    // With no current state there is nobody to ask for an exit and nothing to exit, so both
    // canExit and exit are absent. The new state sees null as its previous state, written as
    // "none".
    EXPECT_EQ(journal, (Journal{"canEnter:A<-none", "init:A", "enter:A<-none", "changed:A<-none"}));
    EXPECT_EQ(machine.CurrentState(), &a);
    EXPECT_EQ(machine.LastState(), nullptr);
}

TEST_F(VantorStateMachineTest, SwitchAsksBothStatesThenExitsTheOldBeforeEnteringTheNew) {
    StartIn(a);
    a.onExit = [&] {
        // Read from inside the exit hook: the machine still names A as current there, and moves to
        // B only after the exit has returned.
        journal.push_back("current during exit: " + RecordingState::NameOf(machine.CurrentState()));
    };

    EXPECT_EQ(machine.TrySetNewState(&b), Result::Successful);

    EXPECT_EQ(journal, (Journal{"canEnter:B<-A", "canExit:A->B", "init:B", "exit:A->B",
                                "current during exit: A", "enter:B<-A", "changed:B<-A"}));
    EXPECT_EQ(machine.CurrentState(), &b);
    EXPECT_EQ(machine.LastState(), &a);
    EXPECT_FALSE(a.IsActive());
    EXPECT_TRUE(b.IsActive());
}

TEST_F(VantorStateMachineTest, LastStateIsTheOneCurrentBeforeTheLatestSwitch) {
    StartIn(a);
    machine.TrySetNewState(&b);
    machine.TrySetNewState(&c);
    // This repeat is refused as the same state and must not move `LastState`, which stays at B and
    // does not become C.
    machine.TrySetNewState(&c);

    EXPECT_EQ(machine.CurrentState(), &c);
    EXPECT_EQ(machine.LastState(), &b);
}

TEST_F(VantorStateMachineTest, AStateIsInitialisedOnlyOnItsFirstEntry) {
    StartIn(a);
    machine.TrySetNewState(&b);
    machine.TrySetNewState(&a);

    // A's own init was cleared away by `StartIn`. B is initialised on its first entry, and the
    // return to A shows no second init.
    EXPECT_EQ(journal,
              (Journal{"canEnter:B<-A", "canExit:A->B", "init:B", "exit:A->B", "enter:B<-A", "changed:B<-A",
                       "canEnter:A<-B", "canExit:B->A", "exit:B->A", "enter:A<-B", "changed:A<-B"}));
    EXPECT_EQ(b.StateMachine(), &machine);
}

TEST_F(VantorStateMachineTest, StateInitialisedByItsOwnerIsNotInitialisedAgain) {
    Machine other;
    // A state bound beforehand keeps its binding: the machine that enters it skips init because it
    // is already initialised, so `StateMachine()` goes on naming `other` even while `machine` runs
    // the state.
    a.Initialize(&other);
    journal.clear();

    machine.TrySetNewState(&a);

    EXPECT_EQ(journal, (Journal{"canEnter:A<-none", "enter:A<-none", "changed:A<-none"}));
    EXPECT_EQ(a.StateMachine(), &other);
}

// One way to refuse the switch from A to B. `questions` is the whole journal expected, so it also
// proves that no init, exit, enter or change followed the refusal.
struct RefusalCase {
    const char* name;
    bool allowEnter;
    bool allowExit;
    SetStateResultType result;
    Journal questions;

    // GoogleTest finds this by argument lookup and prints the case's name in messages in place of
    // its raw bytes.
    friend void PrintTo(const RefusalCase& refusal, std::ostream* os) { *os << refusal.name; }
};

class VantorStateMachineRefusalTest : public VantorStateMachineTest,
                                      public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(VantorStateMachineRefusalTest, RefusedSwitchChangesNothing) {
    const RefusalCase& refusal = GetParam();
    StartIn(a);
    b.allowEnter = refusal.allowEnter;
    a.allowExit = refusal.allowExit;

    EXPECT_EQ(machine.TrySetNewState(&b), refusal.result);

    EXPECT_EQ(journal, refusal.questions);
    EXPECT_EQ(machine.CurrentState(), &a);
    EXPECT_EQ(machine.LastState(), nullptr);
    EXPECT_TRUE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    // Init comes after both checks, so a refused state is left unbound and can still be
    // initialised by a later switch.
    EXPECT_FALSE(b.IsInitialized());
    EXPECT_EQ(b.StateMachine(), nullptr);
}

// The entry check comes first and ends the switch when it fails. When both states would refuse, A
// is therefore never asked, and the result names the entry.
INSTANTIATE_TEST_SUITE_P(Checks, VantorStateMachineRefusalTest,
                         ::testing::Values(RefusalCase{"NewStateRefusesEntry",
                                                       false,
                                                       true,
                                                       SetStateResultType::CanNotEnterNewState,
                                                       {"canEnter:B<-A"}},
                                           RefusalCase{"CurrentStateRefusesExit",
                                                       true,
                                                       false,
                                                       SetStateResultType::CanNotExitCurrentState,
                                                       {"canEnter:B<-A", "canExit:A->B"}},
                                           RefusalCase{"BothRefuseAndTheEntryCheckWins",
                                                       false,
                                                       false,
                                                       SetStateResultType::CanNotEnterNewState,
                                                       {"canEnter:B<-A"}}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                             // Used as part of the test's name, so each case name must be unique
                             // and hold only letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST_F(VantorStateMachineTest, RefusedFirstEntryLeavesTheMachineEmpty) {
    a.allowEnter = false;

    EXPECT_EQ(machine.TrySetNewState(&a), Result::CanNotEnterNewState);

    EXPECT_EQ(journal, (Journal{"canEnter:A<-none"}));
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_FALSE(a.IsInitialized());
}

TEST_F(VantorStateMachineTest, StartStateIsCurrentWithoutBeingEntered) {
    // A start state is put in place without any call to it: no check, no init, no enter, and no
    // change raised. Asking for it afterwards gives `SameState`, so that does not enter it either.
    Machine started(&a);
    RecordChanges(started);

    EXPECT_EQ(started.CurrentState(), &a);
    EXPECT_EQ(started.LastState(), nullptr);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(a.IsInitialized());
    EXPECT_FLOAT_EQ(a.EnterAt(), 0.0f);
    EXPECT_EQ(started.TrySetNewState(&a), Result::SameState);
    EXPECT_TRUE(journal.empty());
}

TEST_F(VantorStateMachineTest, StartStateIsExitedByTheFirstSwitchAway) {
    Machine started(&a);
    RecordChanges(started);

    EXPECT_EQ(started.TrySetNewState(&b), Result::Successful);

    // A takes part as any current state would: it is asked and exited although it was never
    // entered, and it gets no init of its own on the way out.
    EXPECT_EQ(journal, (Journal{"canEnter:B<-A", "canExit:A->B", "init:B", "exit:A->B", "enter:B<-A",
                                "changed:B<-A"}));
    EXPECT_EQ(started.LastState(), &a);
}

TEST_F(VantorStateMachineTest, UpdateReachesOnlyTheCurrentState) {
    // On an empty machine the update has nobody to reach and does nothing.
    machine.UpdateStateMachine(0.25f);
    EXPECT_TRUE(journal.empty());

    StartIn(a);
    machine.TrySetNewState(&b);
    journal.clear();
    machine.UpdateStateMachine(0.5f);

    EXPECT_EQ(journal, (Journal{"update:B:0.5"}));
}

// The exit hook asks for C while the switch from A to B is under way. The inner switch runs to its
// end, then the outer one carries on with A as its previous state. B is therefore entered from A
// and `LastState` is A, while C gets no exit call.
TEST_F(VantorStateMachineTest, SwitchRequestedFromTheOldStatesExitRunsFirstThenTheOuterSwitchGoesOn) {
    StartIn(a);
    bool redirected = false;
    a.onExit = [&] {
        // A is still current during its exit, so the inner switch exits it a second time and runs
        // this hook again. Without the flag, each run would ask for C once more and the calls
        // would never end.
        if (redirected) return;
        redirected = true;
        EXPECT_EQ(machine.TrySetNewState(&c), Result::Successful);
    };

    EXPECT_EQ(machine.TrySetNewState(&b), Result::Successful);

    EXPECT_EQ(journal, (Journal{"canEnter:B<-A", "canExit:A->B", "init:B", "exit:A->B", "canEnter:C<-A",
                                "canExit:A->C", "init:C", "exit:A->C", "enter:C<-A", "changed:C<-A",
                                "enter:B<-A", "changed:B<-A"}));
    EXPECT_EQ(machine.CurrentState(), &b);
    EXPECT_EQ(machine.LastState(), &a);
}

// B is already current when its enter hook runs, so the inner switch leaves from B and exits it
// properly. The outer call announces its change only afterwards, when the machine has moved on, so
// "changed:C<-B" appears twice and "changed:B<-A" not at all. The outer call still returns
// `Successful`, though C is then current.
TEST_F(VantorStateMachineTest, SwitchRequestedFromTheNewStatesEnterIsReportedByBothCalls) {
    StartIn(a);
    bool redirected = false;
    b.onEnter = [&] {
        if (redirected) return;
        redirected = true;
        EXPECT_EQ(machine.TrySetNewState(&c), Result::Successful);
    };

    EXPECT_EQ(machine.TrySetNewState(&b), Result::Successful);

    EXPECT_EQ(journal,
              (Journal{"canEnter:B<-A", "canExit:A->B", "init:B", "exit:A->B", "enter:B<-A", "canEnter:C<-B",
                       "canExit:B->C", "init:C", "exit:B->C", "enter:C<-B", "changed:C<-B", "changed:C<-B"}));
    EXPECT_EQ(machine.CurrentState(), &c);
    EXPECT_EQ(machine.LastState(), &b);
    EXPECT_FALSE(b.IsActive());
}

TEST_F(VantorStateMachineTest, SwitchRequestedFromOnStateChangedCompletesInsideTheNotification) {
    StartIn(a);
    bool redirected = false;
    machine.OnStateChanged.Subscribe([&](RecordingState* current, RecordingState*) {
        // The inner switch raises the same event again from within this handler, now with C as
        // current. The guard lets that one pass, so only the arrival in B redirects.
        if (redirected || current != &b) return;
        redirected = true;
        EXPECT_EQ(machine.TrySetNewState(&c), Result::Successful);
    });

    EXPECT_EQ(machine.TrySetNewState(&b), Result::Successful);

    // The recording listener was subscribed first, in `SetUp`, so "changed:B<-A" is written before
    // this handler starts the inner switch. Each change is then announced once, unlike a redirect
    // from the enter hook.
    EXPECT_EQ(journal, (Journal{"canEnter:B<-A", "canExit:A->B", "init:B", "exit:A->B", "enter:B<-A",
                                "changed:B<-A", "canEnter:C<-B", "canExit:B->C", "init:C", "exit:B->C",
                                "enter:C<-B", "changed:C<-B"}));
    EXPECT_EQ(machine.CurrentState(), &c);
    EXPECT_EQ(machine.LastState(), &b);
}

TEST_F(VantorStateMachineTest, InnerSwitchRefusedDuringAnExitLeavesTheOuterSwitchAlone) {
    StartIn(a);
    c.allowEnter = false;
    // This hook needs no flag: C refuses at the entry check, so A is not exited again. The attempt
    // leaves only "canEnter:C<-A" in the journal.
    a.onExit = [&] { EXPECT_EQ(machine.TrySetNewState(&c), Result::CanNotEnterNewState); };

    EXPECT_EQ(machine.TrySetNewState(&b), Result::Successful);

    EXPECT_EQ(journal, (Journal{"canEnter:B<-A", "canExit:A->B", "init:B", "exit:A->B", "canEnter:C<-A",
                                "enter:B<-A", "changed:B<-A"}));
    EXPECT_EQ(machine.CurrentState(), &b);
}

// Ties each result to a fixed number and text, so reordering or renaming the values fails a test.
struct ResultNameCase {
    SetStateResultType result;
    int number;
    const char* name;

    friend void PrintTo(const ResultNameCase& c, std::ostream* os) { *os << c.name; }
};

class SetStateResultTypeNameTest : public ::testing::TestWithParam<ResultNameCase> {};

TEST_P(SetStateResultTypeNameTest, KeepsItsNumberAndName) {
    const ResultNameCase& c = GetParam();
    EXPECT_EQ(static_cast<int>(c.result), c.number);
    EXPECT_EQ(SetStateResultTypeName(c.result), c.name);
}

INSTANTIATE_TEST_SUITE_P(
    AllValues, SetStateResultTypeNameTest,
    ::testing::Values(ResultNameCase{SetStateResultType::NullState, 0, "NullState"},
                      ResultNameCase{SetStateResultType::SameState, 1, "SameState"},
                      ResultNameCase{SetStateResultType::CanNotExitCurrentState, 2, "CanNotExitCurrentState"},
                      ResultNameCase{SetStateResultType::CanNotEnterNewState, 3, "CanNotEnterNewState"},
                      ResultNameCase{SetStateResultType::Successful, 4, "Successful"}));

TEST(SetStateResultTypeNameOfUnnamedValue, IsWrittenAsItsNumber) {
    // 9 lies beyond the last named value, 4, so the function has no name to give and writes the
    // digits.
    EXPECT_EQ(SetStateResultTypeName(static_cast<SetStateResultType>(9)), "9");
}

} // namespace
} // namespace Vantor::Modules::StateMachineSystem
