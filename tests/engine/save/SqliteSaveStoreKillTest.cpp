// A process killed in the middle of saving leaves a file that opens, with each Save() wholly there or not,
// and a last good copy that does too: kills land while saving, and, early in a run, while opening and while
// the first save of the run refreshes the copy.

#include "engine/log/Debug.h"
#include "engine/save/SqliteSaveStore.h"
#include "tests/engine/save/SaveTestSupport.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

constexpr int Keys = 200;

std::string KeyName(int index) { return "stage." + std::to_string(index) + ".generation"; }

// The child: from the stored generation on, sets every key to the next generation and saves, forever,
// telling the parent each generation that Save() returned for.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int progress) {
    auto store = SqliteSaveStore::Open(file);
    if (!store->IsPersistent()) _exit(2);
    for (int generation = store->GetInt(KeyName(0)) + 1;; ++generation) {
        for (int key = 0; key < Keys; ++key) store->SetInt(KeyName(key), generation);
        if (!store->Save()) _exit(3);
        if (write(progress, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
}

// Reads one generation from the child; false at the end of the pipe.
bool ReadGeneration(int fd, int& generation) {
    for (;;) {
        const ssize_t got = read(fd, &generation, sizeof generation);
        if (got == sizeof generation) return true;
        if (got < 0 && errno == EINTR) continue;
        return false;
    }
}

// Every key of the file at path holds one and the same generation (0 for a file without keys).
void ExpectWholeGeneration(const std::filesystem::path& path, const char* which, int round) {
    TestSupport::RawDatabase db(path);
    EXPECT_EQ(db.QueryText("PRAGMA integrity_check"), "ok") << which << ", round " << round;
    EXPECT_LE(db.QueryInt("SELECT count(DISTINCT value) FROM save_values"), 1)
        << which << ", round " << round;
}

TEST(SqliteSaveStoreKill, AKillDuringSavesLeavesWholeGenerations) {
    TestSupport::TempFolder folder;
    const std::filesystem::path file = folder / "save.db";
    const std::filesystem::path backup = SqliteSaveStore::BackupFileOf(file);
    std::mt19937 random(20261222);
    int lastReported = 0;
    for (int round = 0; round < 16; ++round) {
        const bool early = round % 2 == 1;
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        if (child < 0 && errno == ENOSYS) {
            close(pipeFds[0]);
            close(pipeFds[1]);
            GTEST_SKIP() << "this system has no processes to kill (WebAssembly)";
        }
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            SaveForever(file, pipeFds[1]);
        }
        close(pipeFds[1]);

        // Let the child get well into its loop, then kill it at some point inside a Save or between two;
        // or, early, somewhere in its opening, its first Save and the refresh of the copy that follows.
        const int savesToWaitFor = early ? 0 : 5 + static_cast<int>(random() % 20);
        int generation = 0;
        for (int seen = 0; seen < savesToWaitFor; ++seen) {
            if (!ReadGeneration(pipeFds[0], generation)) break;
            lastReported = generation;
        }
        usleep(static_cast<useconds_t>(random() % (early ? 12000 : 3000)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped by itself, status " << status;
        while (ReadGeneration(pipeFds[0], generation)) lastReported = generation;
        close(pipeFds[0]);

        CaptureLogSink log;
        auto store = SqliteSaveStore::Open(file);
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
        const int stored = store->GetInt(KeyName(0), -1);
        for (int key = 0; key < Keys; ++key) {
            ASSERT_EQ(store->GetInt(KeyName(key), -1), stored) << "round " << round << ", key " << key;
        }
        // Every Save() that returned is on disk; at most the one in flight went further.
        EXPECT_GE(stored, lastReported) << "round " << round;
        EXPECT_LE(stored, lastReported + 1) << "round " << round;
        lastReported = stored;
        store.reset();
        ExpectWholeGeneration(file, "save", round);
        if (std::filesystem::exists(backup)) ExpectWholeGeneration(backup, "last good copy", round);
    }
}

} // namespace
} // namespace Engine
