// Runs the fendra executable through games started, paused, won, reloaded and lost, and reads the
// progression events back from the trace, the log and the outbox file beside the save.

#include "tests/app/OutboxRows.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;
using Fendra::Testing::RunResult;

// With the debug keys: start, pause and resume, win, reload the level, start the next and lose it.
constexpr const char* Script = "0.1 key down LeftShift\n"
                               "0.3 press S\n"
                               "0.6 press P\n"
                               "0.8 press P\n"
                               "1.0 press W\n"
                               "1.5 press R\n"
                               "3.0 press S\n"
                               "3.5 press L\n";

// Reads one JSON object from each line and keeps the analytics ones as "status name score". Status
// "Start", name "Stage 1" and score 0 give "Start Stage 1 0". Every line needs a "type", and a
// trace that cannot be opened gives an empty list.
std::vector<std::string> TracedEvents(const fs::path& trace) {
    std::vector<std::string> events;
    std::ifstream in(trace);
    for (std::string text; std::getline(in, text);) {
        const nlohmann::json line = nlohmann::json::parse(text);
        if (line["type"] != "analytics") continue;
        events.push_back(line["status"].get<std::string>() + " " + line["name"].get<std::string>() + " " +
                         std::to_string(line["score"].get<int>()));
    }
    return events;
}

// The search resumes one character after each match, so overlapping matches count separately: "aa"
// is found twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class AnalyticsRunTest : public ::testing::Test {
protected:
    // `prefix` runs the executable through another program, such as one that changes the user.
    RunResult Play(const fs::path& saveFolder, const std::string& prefix = "") const {
        // The command is joined without quoting, so a prefix has to end in a space and the paths
        // must contain none. The trace lies beside the save folder, so it can be written even when
        // that folder is read-only.
        return Fendra::Testing::RunCommand(prefix + FENDRA_EXECUTABLE + " --headless --save-dir " +
                                           saveFolder.string() + " --trace " +
                                           (folder / "run.trace").string() + " --script " + script.string());
    }

    // Declared before `script`, whose initializer writes into this folder; members are initialized
    // in the order of declaration.
    Fendra::Testing::TempFolder folder;
    fs::path script = folder.Write("games.script", Script);
};

TEST_F(AnalyticsRunTest, StartsWinsAndLossesAreReportedLoggedAndKeptAcrossRuns) {
    const fs::path save = folder / "save";
    const RunResult first = Play(save);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(TracedEvents(folder / "run.trace"),
              (std::vector<std::string>{"Start Stage 1 0", "Complete Stage 1 0", "Start Stage 2 0",
                                        "Fail Stage 2 0"}));
    // The line end is part of the text, so "Start - 1" does not also match a longer number such as
    // "Start - 12".
    for (const char* line : {"Start - 1\n", "Win - 1\n", "Start - 2\n", "Fail - 2\n"}) {
        EXPECT_EQ(Count(first.output, line), 1) << line << first.output;
    }

    const RunResult second = Play(save);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // The first four rows come from the first run and the last four from the second, in the same
    // outbox. The second run begins at stage 2, because the first won stage 1 and then lost stage
    // 2. The last column stays 0 as no row has been marked sent.
    EXPECT_EQ(Fendra::Testing::OutboxRows(save / "analytics.db",
                                          "status || ' ' || name || ' ' || score || ' ' || sent"),
              (std::vector<std::string>{"1 Stage 1 0 0", "2 Stage 1 0 0", "1 Stage 2 0 0", "3 Stage 2 0 0",
                                        "1 Stage 2 0 0", "2 Stage 2 0 0", "1 Stage 3 0 0", "3 Stage 3 0 0"}));
}

TEST_F(AnalyticsRunTest, InAReadOnlyFolderTheOutboxWarnsOnceAndTheGamesGoOn) {
    const fs::path locked = folder / "locked";
    fs::create_directories(locked);
    // The folder can be entered and listed, but no file can be created in it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Root writes into read-only folders, so the game then plays as an ordinary user.
    std::string prefix;
    if (geteuid() == 0) {
        if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "running as root without setpriv";
        prefix = "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups ";
        // The user that the game switches to must be able to write the trace into the outer
        // folder, so rights for others are added there while the existing ones stay.
        fs::permissions(folder.Path(), fs::perms::others_all, fs::perm_options::add);
    }
    const RunResult run = Play(locked, prefix);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The run reports four events, yet the warning may appear only once.
    EXPECT_EQ(Count(run.output, "Analytics outbox " + (locked / "analytics.db").string()), 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Fail - 2\n"));
    EXPECT_EQ(TracedEvents(folder / "run.trace").size(), 4u);
    EXPECT_FALSE(fs::exists(locked / "analytics.db"));
}

} // namespace
