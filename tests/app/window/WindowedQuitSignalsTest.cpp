// A windowed run ended by a signal, as a closed terminal or a logout ends it: the quit save still comes.

#include "tests/app/TraceFile.h"
#include "tests/support/BackgroundRun.h"
#include "tests/support/TempFolder.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <string>

namespace {

using namespace Fendra::Testing;

// The saved coins, or -1 when the file holds none.
long long SavedCoins(const std::filesystem::path& file) {
    // Stays -1 when the file cannot be opened or the query fails as well, since only the row
    // callback writes it. The test first requires the traced coins to be above 0, so such a -1
    // cannot pass as a match.
    long long coins = -1;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // A lambda without captures converts to the C callback SQLite takes, so the result travels
        // through the void pointer.
        sqlite3_exec(
            db, "SELECT value FROM save_values WHERE key = 'CurrentWalletValueMoney'",
            [](void* out, int, char** values, char**) {
                *static_cast<long long*>(out) = std::stoll(values[0]);
                // Any value but 0 would make sqlite3_exec stop with an error.
                return 0;
            },
            &coins, nullptr);
    }
    sqlite3_close_v2(db);
    return coins;
}

TEST(WindowedQuitSignals, EndTheRunWithTheQuitSaveAndKeepTheCoins) {
    for (const int signal : {SIGHUP, SIGTERM}) {
        SCOPED_TRACE(signal);
        TempFolder folder;
        BackgroundRun run(
            {"--bot", "--save-dir", (folder / "save").string(), "--trace", (folder / "trace.jsonl").string()},
            folder / "out.txt", {"SDL_VIDEODRIVER=offscreen"});
        // Signalling before the first traced "Add" could end the run with nothing earned to lose.
        ASSERT_TRUE(WaitFor(folder / "trace.jsonl", "\"operation\":\"Add\"", 60))
            << ReadAll(folder / "out.txt");
        run.Signal(signal);
        // The trace and the save are read only after the process has ended.
        ASSERT_EQ(run.Wait(), 0) << ReadAll(folder / "out.txt");
        EXPECT_THAT(ReadAll(folder / "out.txt"), ::testing::HasSubstr(" received; quitting"));
        long long coins = -1;
        for (const auto& line : ReadTraceFile(folder / "trace.jsonl", "wallet")) {
            // Each later line overwrites the one before, which leaves the last traced amount.
            if (line["wallet"] == "Money") coins = line["current"].get<long long>();
        }
        ASSERT_GT(coins, 0);
        EXPECT_EQ(SavedCoins(folder / "save" / "save.db"), coins);
    }
}

} // namespace
