// Storage that fails under a running game, on a small filesystem of the test's own: a disk that fills and
// empties again, a damaged save on a full disk, a folder that turns writable after the game started.

#include "engine/log/Debug.h"
#include "engine/save/SqliteSaveStore.h"
#include "tests/app/SmallFilesystem.h"
#include "tests/app/TraceFile.h"
#include "tests/support/BackgroundRun.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <gmock/gmock.h>
#include <string>
#include <thread>

using ::testing::HasSubstr;

namespace {

using namespace Fendra::Testing;
namespace fs = std::filesystem;

std::size_t Occurrences(const std::string& text, const std::string& part, std::size_t from = 0) {
    std::size_t count = 0;
    for (auto at = text.find(part, from); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Waits until the file holds `count` occurrences of `part` after byte `from`, for at most a minute.
bool WaitForCount(const fs::path& file, const std::string& part, std::size_t count, std::size_t from = 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (Occurrences(ReadAll(file), part, from) < count) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

constexpr const char* CannotSaveShown =
    R"("text":"Progress cannot be saved right now","icon":"Warning","forced":false,"result":"shown")";
constexpr const char* WriteFailed = "Could not write save file ";

class StorageFailureRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!disk.Unavailable().empty()) GTEST_SKIP() << disk.Unavailable();
    }

    std::vector<std::string> BotRun() const {
        return {"--headless", "--seconds",          "80000",   "--bot",       "--levels", "1000",
                "--save-dir", disk.Path().string(), "--trace", trace.string()};
    }

    TempFolder folder;
    SmallFilesystem disk{folder / "save", 8 * 1024 * 1024};
    fs::path trace = folder / "trace.jsonl";
};

// Killed (no quit save) once a save has gone through after the room came back: the wins played while the
// disk was full must be in the file by then.
TEST_F(StorageFailureRunTest, ADiskThatFillsMidRunTellsThePlayerOnceAndWritesThePendingWinsWhenSpaceReturns) {
    BackgroundRun run(BotRun(), folder / "out.txt");
    ASSERT_TRUE(WaitForCount(trace, "\"type\":\"bot_level\"", 1)) << ReadAll(folder / "out.txt");
    const std::size_t filledAt = ReadAll(trace).size();
    disk.Fill();
    ASSERT_TRUE(WaitForCount(trace, WriteFailed, 1, filledAt));
    const std::size_t levelsBefore = Occurrences(ReadAll(trace), "\"type\":\"bot_level\"");
    ASSERT_TRUE(WaitForCount(trace, "\"type\":\"bot_level\"", levelsBefore + 2)) << "wins played on";
    int reached = 0;
    for (const auto& level : ReadTraceFile(trace, "bot_level", true))
        reached = level["level"].get<int>() + (level["won"].get<bool>() ? 1 : 0);
    const std::size_t freedAt = ReadAll(trace).size();
    disk.Free();
    ASSERT_TRUE(WaitForCount(trace, "\"type\":\"save\"", 1, freedAt));
    run.Signal(SIGKILL);
    run.Wait();

    const std::string text = ReadAll(trace);
    EXPECT_EQ(Occurrences(text, CannotSaveShown), 1u) << "told once";
    EXPECT_EQ(Occurrences(text, WriteFailed), 1u) << "one error line, then quiet retries";
    const auto store = Engine::SqliteSaveStore::Open(disk.Path() / Engine::SaveFileName);
    EXPECT_GE(store->GetInt("CurrentContinuesLevelIndexStoreKey"), reached);
    EXPECT_TRUE(store->TakePlayerNotices().empty()) << "the file is whole";
}

TEST_F(StorageFailureRunTest, ADamagedSaveOnAFullDiskIsPlayedFromItsLastGoodCopyAndRestoredWithRoom) {
    const fs::path file = disk.Path() / Engine::SaveFileName;
    {
        auto store = Engine::SqliteSaveStore::Open(file);
        store->SetInt("level", 6);
        ASSERT_TRUE(store->Save());
    }
    folder.Write(file.lexically_relative(folder.Path()), std::string(4096, 'x'));
    disk.Fill();
    Engine::CaptureLogSink log;

    auto store = Engine::SqliteSaveStore::Open(file);
    EXPECT_EQ(store->GetInt("level"), 6) << "the last good copy's progress, not defaults";
    EXPECT_TRUE(store->IsReadOnly());
    EXPECT_EQ(store->TakePlayerNotices(), (std::vector<std::string>{std::string(Engine::RestoredNotice),
                                                                    std::string(Engine::CannotSaveNotice)}));
    store->SetInt("coins", 3);
    EXPECT_FALSE(store->Save());

    disk.Free();
    EXPECT_TRUE(store->Save());
    EXPECT_THAT(log.Lines().back().text, HasSubstr("; restored the last good copy "));
    EXPECT_TRUE(store->TakePlayerNotices().empty());
    store.reset();
    auto reopened = Engine::SqliteSaveStore::Open(file);
    EXPECT_EQ(reopened->GetInt("level"), 6);
    EXPECT_EQ(reopened->GetInt("coins"), 3);
}

// A copy started while its folder was read-only could not take the lock then; it takes it before its first
// write, so a second copy started later is refused rather than playing the same save.
TEST_F(StorageFailureRunTest, ACopyStartedOnAReadOnlyFolderTakesTheLockBeforeItWrites) {
    const std::string second =
        std::string(FENDRA_EXECUTABLE) + " --headless --frames 2 --save-dir " + disk.Path().string();
    ASSERT_EQ(RunCommand(second).exitCode, 0);
    fs::remove(disk.Path() / "save.db.lock");
    ASSERT_TRUE(disk.SetReadOnly(true));
    BackgroundRun run(BotRun(), folder / "out.txt");
    ASSERT_TRUE(WaitForCount(trace, "\"type\":\"scene_loaded\"", 1)) << ReadAll(folder / "out.txt");
    ASSERT_TRUE(disk.SetReadOnly(false));
    ASSERT_TRUE(WaitForCount(trace, " can be written again", 1)) << ReadAll(folder / "out.txt");

    const auto refused = RunCommand(second);
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_THAT(refused.output, HasSubstr("another copy of the game is using the save folder"));
    run.Signal(SIGTERM);
    EXPECT_EQ(run.Wait(), 0);
}

} // namespace
