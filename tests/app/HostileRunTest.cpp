// The headless executable under conditions a player's machine can bring: signals, a second copy on the
// same save folder, a trace that cannot be written.

#include "engine/save/SqliteSaveStore.h"
#include "tests/app/TraceFile.h"
#include "tests/support/BackgroundRun.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <signal.h>
#include <string>

using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;
using Fendra::Testing::BackgroundRun;
using Fendra::Testing::ReadAll;
using Fendra::Testing::WaitFor;

// The loops take this apart as [signal, name], which goes by the order of the fields: swapping
// them would swap the two values there. The name is the one the game prints when the signal
// arrives.
struct QuitSignal {
    int number;
    const char* name;
};
constexpr QuitSignal QuitSignals[] = {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};

class HostileRunTest : public ::testing::Test {
protected:
    // The length is far beyond what a test waits for, so the run is still going when its signal
    // comes and ends because of it. The arguments are a list, one entry each, so a test can append
    // its own, as the coin test does for the bot.
    std::vector<std::string> LongRun() const {
        return {"--headless",
                "--seconds",
                "80000",
                "--save-dir",
                (folder / "save").string(),
                "--trace",
                (folder / "trace.jsonl").string()};
    }

    Fendra::Testing::TempFolder folder;
};

TEST_F(HostileRunTest, QuitSignalsEndTheRunWithTheQuitSave) {
    for (const auto& [signal, name] : QuitSignals) {
        SCOPED_TRACE(name);
        // The trace of the round before also holds "scene_loaded". Left in place, it would satisfy
        // WaitFor at once and the signal could go out before the new game is up. In the first
        // round there is nothing to remove, which fs::remove accepts.
        fs::remove(folder / "trace.jsonl");
        BackgroundRun run(LongRun(), folder / "out.txt");
        ASSERT_TRUE(WaitFor(folder / "trace.jsonl", "\"scene_loaded\""));
        run.Signal(signal);
        // A process killed outright by the signal would not exit with 0, so this shows that the
        // game took the signal and ended by itself.
        EXPECT_EQ(run.Wait(), 0);
        const std::string output = ReadAll(folder / "out.txt");
        EXPECT_THAT(output, HasSubstr(std::string(name) + " received; quitting"));
        EXPECT_THAT(output, HasSubstr("Headless run ended after"));
        const std::string trace = ReadAll(folder / "trace.jsonl");
        // The search for the save starts at this message, so a save made earlier in the run does
        // not count as the quit's.
        const auto quitting = trace.find("received; quitting");
        ASSERT_NE(quitting, std::string::npos);
        EXPECT_NE(trace.find("\"action\":\"Save\"", quitting), std::string::npos) << "the quit's save";
    }
}

// Coins earned in a fight are saved only when it ends or the game quits: a signal mid-fight must not lose
// them.
TEST_F(HostileRunTest, AQuitSignalKeepsTheCoinsOfTheLastWalletValue) {
    for (const auto& [signal, name] : QuitSignals) {
        SCOPED_TRACE(name);
        // Without this the second and third rounds would start from the coins saved by the round
        // before, and the value found at the end would not be this run's alone.
        fs::remove_all(folder / "save");
        fs::remove(folder / "trace.jsonl");
        std::vector<std::string> arguments = LongRun();
        arguments.insert(arguments.end(), {"--bot", "--levels", "1000"});
        BackgroundRun run(arguments, folder / "out.txt");
        // Waits until coins have been added, as a signal before that would leave nothing to lose.
        ASSERT_TRUE(WaitFor(folder / "trace.jsonl", "\"operation\":\"Add\"", 30));
        run.Signal(signal);
        ASSERT_EQ(run.Wait(), 0) << ReadAll(folder / "out.txt");
        int coins = -1;
        // Later lines overwrite earlier ones, so the last Money value stands. Lines of other
        // wallets are passed over.
        for (const auto& line : Fendra::Testing::ReadTraceFile(folder / "trace.jsonl", "wallet")) {
            if (line["wallet"] == "Money") coins = line["current"].get<int>();
        }
        // Also guards the comparison below: with no Money line `coins` stays -1, which is the
        // default asked of the store as well, and two missing values would pass as equal.
        ASSERT_GT(coins, 0);
        // Opened only after Wait has returned, when the quit's save has been made and the game no
        // longer has the file in use.
        const auto store = Engine::SqliteSaveStore::Open(folder / "save" / Engine::SaveFileName);
        EXPECT_EQ(store->GetInt("CurrentWalletValueMoney", -1), coins);
    }
}

TEST_F(HostileRunTest, ASecondCopyOnTheSameSaveFolderSaysSoAndExits) {
    BackgroundRun first(LongRun(), folder / "out.txt");
    // The first copy must be up and hold the folder before the second starts, or the two would
    // race for it.
    ASSERT_TRUE(WaitFor(folder / "trace.jsonl", "\"scene_loaded\""));
    const auto second = Fendra::Testing::RunCommand(
        std::string(FENDRA_EXECUTABLE) + " --headless --frames 2 --save-dir " + (folder / "save").string());
    EXPECT_NE(second.exitCode, 0);
    EXPECT_EQ(second.output, "fendra: another copy of the game is using the save folder " +
                                 (folder / "save").string() + "\n");
    // The first copy must have come through the refusal unharmed and still answer its signal with
    // an ordinary exit.
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0);
}

TEST_F(HostileRunTest, ASaveReachedThroughALinkFromAnotherFolderIsTheSameSaveUnderTheSameLock) {
    BackgroundRun first(LongRun(), folder / "out.txt");
    ASSERT_TRUE(WaitFor(folder / "trace.jsonl", "\"scene_loaded\""));
    fs::create_directories(folder / "linked");
    // Only the file is shared here; the two folders are different ones. A lock that went by the
    // folder given on the command line would let both games write to one database.
    fs::create_symlink(folder / "save" / "save.db", folder / "linked" / "save.db");
    const auto second = Fendra::Testing::RunCommand(
        std::string(FENDRA_EXECUTABLE) + " --headless --frames 2 --save-dir " + (folder / "linked").string());
    EXPECT_NE(second.exitCode, 0);
    // The message names the folder the second copy was given, not the one its link leads to.
    EXPECT_EQ(second.output, "fendra: another copy of the game is using the save folder " +
                                 (folder / "linked").string() + "\n");
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0);
}

// A save file left empty (a sync tool, a disk that lost its last writes) beside its last good copy: the
// game goes on from the copy, and its first commit does not refresh the copy from defaults.
TEST_F(HostileRunTest, AnEmptySaveBesideItsLastGoodCopyKeepsTheLevel) {
    const std::string common =
        std::string(FENDRA_EXECUTABLE) + " --headless --seed 7 --save-dir " + (folder / "save").string();
    ASSERT_EQ(Fendra::Testing::RunCommand(common + " --bot --levels 2").exitCode, 0);
    const fs::path file = folder / "save" / Engine::SaveFileName;
    // The store is a temporary and is gone at the end of this statement, before the file is cut to
    // 0 bytes below.
    const int level = Engine::SqliteSaveStore::Open(file)->GetInt("CurrentLevelIndexStoreKey", -1);
    // A missing key would give -1 and fail here, so the comparisons at the end cannot succeed on a
    // level that was never saved.
    ASSERT_GT(level, 1);
    fs::resize_file(file, 0);

    const auto run =
        Fendra::Testing::RunCommand(common + " --seconds 3 --trace " + (folder / "trace.jsonl").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("(it is empty)"));
    EXPECT_THAT(ReadAll(folder / "trace.jsonl"),
                HasSubstr(R"("text":"Your save was damaged; the last good copy was restored")"));
    EXPECT_EQ(Engine::SqliteSaveStore::Open(file)->GetInt("CurrentLevelIndexStoreKey", -1), level);
    // The copy is read by itself, since the main file could be right while the copy had been
    // overwritten with a fresh game.
    EXPECT_EQ(Engine::SqliteSaveStore::Open(Engine::SqliteSaveStore::BackupFileOf(file))
                  ->GetInt("CurrentLevelIndexStoreKey", -1),
              level);
}

TEST_F(HostileRunTest, ASaveThatCannotBeWrittenIsReadAndThePlayerIsToldOnce) {
    const std::string common =
        std::string(FENDRA_EXECUTABLE) + " --headless --save-dir " + (folder / "save").string();
    // Leaves a sound save for the second run to read, so writing is the only thing that can go
    // wrong there.
    ASSERT_EQ(Fendra::Testing::RunCommand(common + " --frames 5").exitCode, 0);
    // SQLite keeps its write-ahead log beside the database under this name, and a folder in its
    // place cannot be opened as a file. The first run must have ended without leaving a log, as
    // create_directories fails on an existing file.
    fs::create_directories(folder / "save" / "save.db-wal"); // in the way, as a read-only folder would be
    const auto run =
        Fendra::Testing::RunCommand(common + " --seconds 8 --trace " + (folder / "trace.jsonl").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("for writing ("));
    const std::string trace = ReadAll(folder / "trace.jsonl");
    const std::string shown =
        R"("text":"Progress cannot be saved right now","icon":"Warning","forced":false,"result":"shown")";
    const auto first = trace.find(shown);
    EXPECT_NE(first, std::string::npos) << trace.substr(0, 2000);
    // The search goes on one character after the first hit. Had there been none, npos + 1 wraps to
    // 0 and this search covers the whole trace again without a hit, so only the check above fails.
    EXPECT_EQ(trace.find(shown, first + 1), std::string::npos) << "once";
}

TEST_F(HostileRunTest, ATraceThatCannotBeWrittenFailsTheRun) {
    // Linux lets /dev/full be opened and then refuses each write as if the disk were full, so the
    // error appears while writing and not on opening.
    const auto run = Fendra::Testing::RunCommand(std::string(FENDRA_EXECUTABLE) +
                                                 " --headless --frames 2 --trace /dev/full --save-dir " +
                                                 (folder / "save").string());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.output, HasSubstr("fendra: cannot write trace file '/dev/full'"));
}

} // namespace

namespace {

TEST(GameAssets, HoldNoUnknownFieldsNorValuesOutOfRange) {
    Fendra::Testing::TempFolder folder;
    // No --assets is given, so these are the assets the game uses by default. The output has to be
    // searched because the exit code would not tell: a bad field is reported and the run goes on,
    // as the settings cases show.
    const auto run = Fendra::Testing::RunCommand(
        std::string(FENDRA_EXECUTABLE) + " --headless --seconds 15 --save-dir " + (folder / "save").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr("unknown field")));
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr(" is outside ")));
}

} // namespace
