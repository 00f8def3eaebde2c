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

// A save reached through a symbolic link from another folder is the same save: one lock for both paths,
// also while the link's target is still to be made.
TEST(SaveFolderLock, ASaveReachedThroughALinkIsLockedWhereItReallyLies) {
    if (!Fendra::Testing::FileLocksHold())
        GTEST_SKIP() << "this system's file locks lock nothing (WebAssembly)";
    for (const bool targetExists : {true, false}) {
        SCOPED_TRACE(targetExists ? "the file exists" : "the file is still to be made");
        Fendra::Testing::TempFolder folder;
        const auto real = folder / "real" / "save.db";
        const auto linked = folder / "linked" / "save.db";
        if (targetExists) folder.Write("real/save.db", "");
        std::filesystem::create_directories(real.parent_path());
        std::filesystem::create_directories(linked.parent_path());
        std::filesystem::create_symlink(real, linked);
        std::string error;
        auto first = SaveFolderLock::Acquire(real, error);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->IsHeld());
        EXPECT_EQ(SaveFolderLock::Acquire(linked, error), nullptr);
        EXPECT_EQ(error,
                  "another copy of the game is using the save folder " + linked.parent_path().string());
    }
}

// A lock file deleted with its folder locks nothing: Hold() takes the lock on the new one, so a second copy
// started meanwhile is still refused. One that could not be made at first is taken once it can be.
TEST(SaveFolderLock, HoldTakesTheLockAgainOnTheFileNowAtItsPath) {
    if (!Fendra::Testing::FileLocksHold())
        GTEST_SKIP() << "this system's file locks lock nothing (WebAssembly)";
    Fendra::Testing::TempFolder folder;
    const auto file = folder / "saves" / "save.db";
    std::string error;
    auto first = SaveFolderLock::Acquire(file, error);
    ASSERT_TRUE(first->Hold());
    std::filesystem::remove_all(folder / "saves");
    std::filesystem::create_directories(folder / "saves");
    EXPECT_TRUE(first->Hold());
    EXPECT_EQ(SaveFolderLock::Acquire(file, error), nullptr);

    const auto blocked = folder / "blocked" / "save.db";
    std::filesystem::create_directories(blocked.parent_path());
    std::filesystem::create_symlink(folder / "missing" / "lock", folder / "blocked" / "save.db.lock");
    auto late = SaveFolderLock::Acquire(blocked, error);
    ASSERT_NE(late, nullptr);
    EXPECT_FALSE(late->IsHeld()) << "its lock file leads nowhere";
    EXPECT_FALSE(late->Hold());
    std::filesystem::remove(folder / "blocked" / "save.db.lock");
    EXPECT_TRUE(late->Hold());
    EXPECT_EQ(SaveFolderLock::Acquire(blocked, error), nullptr);
}

} // namespace
} // namespace Engine
