// The headless executable under conditions a player's machine can bring: signals, a second copy on the
// same save folder, a trace that cannot be written.

#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

// The executable started in the background, its output sent to a file.
class BackgroundRun {
public:
    // After the fork the child redirects its output and becomes the game through execv, while the
    // parent goes on at once with the child's id.
    BackgroundRun(const std::vector<std::string>& arguments, const fs::path& output) {
        _pid = fork();
        if (_pid == 0) {
            std::vector<const char*> argv{FENDRA_EXECUTABLE};
            for (const std::string& argument : arguments) argv.push_back(argument.c_str());
            argv.push_back(nullptr);
            if (std::freopen(output.c_str(), "w", stdout) == nullptr) _exit(126);
            dup2(STDOUT_FILENO, STDERR_FILENO);
            execv(FENDRA_EXECUTABLE, const_cast<char* const*>(argv.data()));
            // Reached when execv failed. _exit skips the test program's exit handlers and its
            // copied stdio buffers, which the child must not run or flush a second time.
            _exit(127);
        }
    }
    // Covers a test that stopped at a failed ASSERT before Wait: without this the long run would
    // outlive the test. SIGKILL cannot be caught, and waitpid then collects the ended child so
    // that no zombie stays.
    ~BackgroundRun() {
        if (_pid > 0 && !_waited) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }

    // Call it before Wait: once the child has been collected, the system may give its id to
    // another process.
    void Signal(int signal) const { kill(_pid, signal); }
    // The exit code, or -signal when a signal ended it.
    int Wait() {
        int status = 0;
        waitpid(_pid, &status, 0);
        _waited = true;
        // A quit that the game handled gives its own exit code, such as 0, while death by SIGTERM
        // gives -15, so the two cannot be confused.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

private:
    pid_t _pid = -1;
    bool _waited = false;
};

// A file that does not exist yet reads as empty text, which lets WaitFor start polling before the
// game has created it.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Waits until the file holds `text`, for at most a few seconds.
bool WaitFor(const fs::path& file, const std::string& text) {
    // 500 rounds of 10 ms make about five seconds, plus the time for the reads.
    for (int i = 0; i < 500; ++i) {
        if (ReadAll(file).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

class HostileRunTest : public ::testing::Test {
protected:
    std::vector<std::string> LongRun() const {
        // So much game time that the run is still going when the signal or the second copy
        // arrives; the tests end it themselves.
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

TEST_F(HostileRunTest, SigintAndSigtermQuitWithTheQuitSave) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        // The trace left by the SIGINT round would satisfy the wait at once in the SIGTERM round,
        // before the new process was ready for its signal. Removing a file that is not there is no
        // error.
        fs::remove(folder / "trace.jsonl");
        BackgroundRun run(LongRun(), folder / "out.txt");
        ASSERT_TRUE(WaitFor(folder / "trace.jsonl", "\"scene_loaded\""));
        run.Signal(signal);
        EXPECT_EQ(run.Wait(), 0);
        const std::string output = ReadAll(folder / "out.txt");
        EXPECT_THAT(output,
                    HasSubstr(signal == SIGINT ? "SIGINT received; quitting" : "SIGTERM received; quitting"));
        EXPECT_THAT(output, HasSubstr("Headless run ended after"));
        const std::string trace = ReadAll(folder / "trace.jsonl");
        // The search for the save starts from here, so an earlier save does not count: it has to
        // follow the signal.
        const auto quitting = trace.find("received; quitting");
        ASSERT_NE(quitting, std::string::npos);
        EXPECT_NE(trace.find("\"action\":\"Save\"", quitting), std::string::npos) << "the quit's save";
    }
}

TEST_F(HostileRunTest, ASecondCopyOnTheSameSaveFolderSaysSoAndExits) {
    BackgroundRun first(LongRun(), folder / "out.txt");
    // By then the first copy has loaded a scene from its run on this folder, so the second is sure
    // to be the late one.
    ASSERT_TRUE(WaitFor(folder / "trace.jsonl", "\"scene_loaded\""));
    const auto second = Fendra::Testing::RunCommand(
        std::string(FENDRA_EXECUTABLE) + " --headless --frames 2 --save-dir " + (folder / "save").string());
    EXPECT_NE(second.exitCode, 0);
    EXPECT_EQ(second.output, "fendra: another copy of the game is using the save folder " +
                                 (folder / "save").string() + "\n");
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0);
}

TEST_F(HostileRunTest, ASaveThatCannotBeWrittenIsReadAndThePlayerIsToldOnce) {
    const std::string common =
        std::string(FENDRA_EXECUTABLE) + " --headless --save-dir " + (folder / "save").string();
    ASSERT_EQ(Fendra::Testing::RunCommand(common + " --frames 5").exitCode, 0);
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
    // Starts one character past the first match to find a second notice. Were the first missing,
    // first + 1 would wrap to 0, and the check above would report the failure.
    EXPECT_EQ(trace.find(shown, first + 1), std::string::npos) << "once";
}

TEST_F(HostileRunTest, ATraceThatCannotBeWrittenFailsTheRun) {
    // /dev/full can be opened but fails writes as a full disk would, so this reaches the write
    // error and not the open error of a path in a missing folder.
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
    const auto run = Fendra::Testing::RunCommand(
        std::string(FENDRA_EXECUTABLE) + " --headless --seconds 15 --save-dir " + (folder / "save").string());
    // Checked first, as a run that broke off early could lack both phrases and pass the two checks
    // below.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr("unknown field")));
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr(" is outside ")));
}

} // namespace
