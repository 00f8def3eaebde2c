// Routines whose clean-up reaches back into the scheduler: a local's destructor runs while the
// scheduler destroys the routine's frame, and may start or stop other routines.

#include "engine/routines/RoutineScheduler.h"

#include "engine/core/Component.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Engine::RoutineClock;
using Engine::RoutineHandle;
using Engine::RoutineScheduler;

// Runs `onDestroy` when the routine holding it is torn down.
struct CleanUp {
    std::function<void()> onDestroy;
    ~CleanUp() {
        if (onDestroy) onDestroy();
    }
};

Engine::Routine Endless(std::function<void()> onDestroy = nullptr) {
    const CleanUp cleanUp{std::move(onDestroy)};
    for (;;) co_await Engine::NextFrame();
}

class RoutineSchedulerTest : public ::testing::Test {
protected:
    RoutineHandle Start(std::function<void()> onDestroy = nullptr, Engine::Component* owner = nullptr) {
        return routines.Start(Endless(std::move(onDestroy)), owner, clock);
    }

    RoutineClock clock;
    std::unique_ptr<RoutineScheduler> scheduler = std::make_unique<RoutineScheduler>();
    // Stays usable while the scheduler is being destroyed, as code holding it would.
    RoutineScheduler& routines = *scheduler;
};

TEST_F(RoutineSchedulerTest, StoppingARoutineWhoseCleanUpStartsManyMoreLeavesThemRunning) {
    const RoutineHandle doomed = Start([this] {
        for (int i = 0; i < 64; ++i) Start();
    });
    scheduler->Stop(doomed);
    EXPECT_FALSE(scheduler->IsRunning(doomed));
    EXPECT_EQ(scheduler->Count(), 64u);
}

TEST_F(RoutineSchedulerTest, StoppingARoutineWhoseCleanUpStopsAnEarlierOneLeavesTheOthersAlone) {
    const RoutineHandle earlier = Start();
    const RoutineHandle doomed = Start([&] { scheduler->Stop(earlier); });
    const RoutineHandle later = Start();
    scheduler->Stop(doomed);
    EXPECT_FALSE(scheduler->IsRunning(earlier));
    EXPECT_FALSE(scheduler->IsRunning(doomed));
    EXPECT_TRUE(scheduler->IsRunning(later));
    EXPECT_EQ(scheduler->Count(), 1u);
}

TEST_F(RoutineSchedulerTest, StoppingAllOfAnOwnerWhoseCleanUpsStopEachOtherEndsThemAll) {
    Engine::Component owner;
    RoutineHandle second;
    Start([&] { scheduler->Stop(second); }, &owner);
    second = Start(nullptr, &owner);
    const RoutineHandle other = Start();
    scheduler->StopAllOwnedBy(&owner);
    EXPECT_EQ(scheduler->Count(), 1u);
    EXPECT_TRUE(scheduler->IsRunning(other));
}

TEST_F(RoutineSchedulerTest, ARoutineStartedByACleanUpWhileTheSchedulerGoesIsEndedToo) {
    int cleanUps = 0;
    Start([&] {
        ++cleanUps;
        Start([&] { ++cleanUps; });
    });
    scheduler.reset();
    EXPECT_EQ(cleanUps, 2);
}

} // namespace
