// A long run of the real executable killed with SIGKILL at a random moment, then started again: the save
// opens, undamaged, and holds exactly what the game had committed when it died (money, level indices,
// upgrades, skin progress and everything else, never lost, never a mix of two commits).
//
// How "what it had committed" is known. A headless run with a fixed seed and the same player (a script or
// the built-in bot) is the same run every time, so the test first plays the long run to its end in this
// process (the executable's own runner, on a save folder of its own) and, after every commit, reads the whole
// save table from the file: snapshot k is the file after the run's k-th commit (snapshot 0 is the empty
// store). The trace's `save` lines name the keys of each commit, and a whole run of the executable must give
// the same sequence, or the snapshots would not describe it. A killed run's trace holds a line for every
// commit it finished except, perhaps, the last: the line is written after its commit, so death can fall
// between the two. With k complete `save` lines in its trace, the file must therefore be snapshot k or
// snapshot k + 1: the last value written or the one being written when the game died, for every key at once.
//
// A quick form kills a run of 2 levels 8 times; FENDRA_FULL_TRIALS=1 in the environment makes 100 trials
// of a run of 50 levels.

#include "engine/save/ISaveStore.h"
#include "tests/app/GameRunFixture.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace Fendra::Testing;
namespace fs = std::filesystem;

// The long run's command line, the one place that says what every trial plays (any deterministic
// headless run that saves often will do), but for the save folder and the trace each run adds: the
// built-in bot plays `levels` levels, buying upgrades when it can.
std::vector<std::string> LongRun(int levels) {
    return {"--headless", "--seed", "7", "--bot", "--levels", std::to_string(levels)};
}

// Every row of the save file, in key order; empty for a file with none or no file.
std::string SaveTable(const fs::path& file) {
    std::string table;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT key || ' ' || type || ' ' || quote(value) FROM save_values ORDER BY key",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += std::string(values[0]) + "\n";
                return 0;
            },
            &table, nullptr);
    }
    sqlite3_close_v2(db);
    return table;
}

class KillAndRestartRunTest : public GameRunTest {
protected:
    std::vector<std::string> Arguments() const {
        std::vector<std::string> arguments = LongRun(levels);
        for (const std::string& own :
             {std::string("--save-dir"), SaveFolder().string(), std::string("--trace"), TraceFile().string()})
            arguments.push_back(own);
        return arguments;
    }

    // The keys of each commit, as the trace's save lines name them.
    std::vector<std::string> CommitsInTrace() const {
        std::vector<std::string> commits;
        for (const auto& line : Trace("save"))
            commits.push_back(line["written"].get<std::string>() + "|" + line["deleted"].get<std::string>());
        return commits;
    }

    // Plays the long run to its end in this process, keeping the save table after every commit and the
    // keys each commit named.
    void PlayReference() {
        std::vector<std::string> arguments = Arguments();
        std::vector<const char*> argv{"fendra"};
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        const Fendra::App::CommandLineResult parsed =
            Fendra::App::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        ASSERT_FALSE(parsed.error) << *parsed.error;
        snapshots = {""};
        {
            Fendra::App::HeadlessRunner runner(parsed.options);
            ASSERT_EQ(runner.Error(), "");
            auto kept =
                runner.GetRuntime().SaveStore().OnCommitted.SubscribeScoped([&](const Engine::SaveCommit&) {
                    snapshots.push_back(SaveTable(SaveFolder() / Engine::SaveFileName));
                });
            runner.Run();
        }
        referenceCommits = CommitsInTrace();
        ASSERT_EQ(referenceCommits.size() + 1, snapshots.size());
    }

    // Starts the executable on the long run and kills it after `delay`; false when it had already ended.
    bool RunAndKillAfter(std::chrono::microseconds delay) const {
        const std::vector<std::string> arguments = Arguments();
        const pid_t child = fork();
        if (child == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            std::vector<const char*> argv{FENDRA_EXECUTABLE};
            for (const std::string& argument : arguments) argv.push_back(argument.c_str());
            argv.push_back(nullptr);
            execv(FENDRA_EXECUTABLE, const_cast<char* const*>(argv.data()));
            _exit(127);
        }
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "status " << status;
        return WIFSIGNALED(status);
    }

    const bool full = [] {
        const char* set = std::getenv("FENDRA_FULL_TRIALS");
        return set && std::string(set) == "1";
    }();
    const int levels = full ? 50 : 2;
    std::vector<std::string> snapshots;
    std::vector<std::string> referenceCommits;
};

TEST_F(KillAndRestartRunTest, AfterAKillAtARandomMomentTheSaveHoldsTheLastCommitOrTheOneBeingWritten) {
    ASSERT_NO_FATAL_FAILURE(PlayReference());
    ASSERT_GT(snapshots.size(), 2u * levels) << "a run that saves often enough to be killed amid its saves";

    // The executable plays the same run, and its length in real time bounds the moments of the kills.
    fs::remove_all(SaveFolder());
    const auto started = std::chrono::steady_clock::now();
    RunResult whole = RunCommand([&] {
        std::string command = FENDRA_EXECUTABLE;
        for (const std::string& argument : Arguments()) command += " '" + argument + "'";
        return command;
    }());
    const auto length =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    ASSERT_EQ(whole.exitCode, 0) << whole.output;
    ASSERT_EQ(CommitsInTrace(), referenceCommits) << "the run is the same each time";
    ASSERT_EQ(SaveTable(SaveFolder() / Engine::SaveFileName), snapshots.back());

    const int trials = full ? 100 : 8;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<long long> moment(0, length.count());
    int killed = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const std::chrono::microseconds delay(moment(random));
        SCOPED_TRACE("trial " + std::to_string(trial) + " of seed " + std::to_string(seed) +
                     ", killed after " + std::to_string(delay.count()) + " µs");
        fs::remove_all(SaveFolder());
        fs::remove(TraceFile());
        killed += RunAndKillAfter(delay);

        const std::vector<std::string> commits = CommitsInTrace();
        ASSERT_LE(commits.size(), referenceCommits.size());
        ASSERT_TRUE(std::equal(commits.begin(), commits.end(), referenceCommits.begin()));
        {
            auto store = Store();
            EXPECT_TRUE(store->IsPersistent());
            EXPECT_TRUE(store->TakePlayerNotices().empty()) << "nothing was damaged or restored";
        }
        const std::string table = SaveTable(SaveFolder() / Engine::SaveFileName);
        const std::size_t k = commits.size();
        const bool lastOrBeingWritten =
            table == snapshots[k] || (k + 1 < snapshots.size() && table == snapshots[k + 1]);
        EXPECT_TRUE(lastOrBeingWritten) << "after " << k << " commits the file holds\n"
                                        << table << "instead of\n"
                                        << snapshots[k];

        const RunResult restart = RunCommand(std::string(FENDRA_EXECUTABLE) +
                                             " --headless --frames 3 --save-dir " + SaveFolder().string());
        EXPECT_EQ(restart.exitCode, 0) << restart.output;
        EXPECT_EQ(restart.output.find("damaged"), std::string::npos) << restart.output;
    }
    EXPECT_GT(killed, 0) << "every run ended before its kill";
}

} // namespace
