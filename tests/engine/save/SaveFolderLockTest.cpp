// One game per save folder: the lock refuses a second holder and is gone with the process that held it.

#include "engine/save/SaveFolderLock.h"

#include "tests/support/SystemAbilities.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

TEST(SaveFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    if (!Fendra::Testing::FileLocksHold())
        GTEST_SKIP() << "this system's file locks lock nothing (WebAssembly)";
    Fendra::Testing::TempFolder folder;
    const auto file = folder / "save.db";
    std::string error;
    auto first = SaveFolderLock::Acquire(file, error);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsHeld());
    EXPECT_EQ(SaveFolderLock::Acquire(file, error), nullptr);
    EXPECT_EQ(error, "another copy of the game is using the save folder " + folder.Path().string());
    first.reset();
    EXPECT_NE(SaveFolderLock::Acquire(file, error), nullptr);
}

TEST(SaveFolderLock, AKilledHolderLeavesTheFolderFree) {
    if (!Fendra::Testing::FileLocksHold())
        GTEST_SKIP() << "this system's file locks lock nothing (WebAssembly)";
    Fendra::Testing::TempFolder folder;
    const auto file = folder / "save.db";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        auto lock = SaveFolderLock::Acquire(file, error);
        const char held = lock != nullptr ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    std::string error;
    EXPECT_EQ(SaveFolderLock::Acquire(file, error), nullptr);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_NE(SaveFolderLock::Acquire(file, error), nullptr);
    close(ready[0]);
    close(ready[1]);
}

} // namespace
} // namespace Engine
