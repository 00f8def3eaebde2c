// The executable without a display: it says so and plays the headless demo, or refuses what needs one.

#include "tests/support/TempFolder.h"

#include <cstdio>
#include <gmock/gmock.h>
#include <string>
#include <sys/wait.h>

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Runs fendra with no display of any kind in its environment.
RunResult RunWithoutDisplay(const std::string& arguments) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                std::string(FENDRA_EXECUTABLE) + " " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class WindowlessRunTest : public ::testing::Test {
protected:
    std::string SaveDir() const { return "--save-dir " + (folder / "save").string(); }
    Fendra::Testing::TempFolder folder;
};

TEST_F(WindowlessRunTest, WithoutADisplayTheGameSaysSoInOneLineAndPlaysTheHeadlessDemo) {
    const RunResult run = RunWithoutDisplay(SaveDir() + " --frames 5");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output,
                HasSubstr("fendra: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); running the "
                          "headless demo instead\n"));
    EXPECT_THAT(run.output, HasSubstr("Headless run ended after 5 frames"));

    const RunResult unbounded = RunWithoutDisplay(SaveDir());
    ASSERT_EQ(unbounded.exitCode, 0) << unbounded.output;
    EXPECT_THAT(unbounded.output, HasSubstr("Headless run ended after 300 frames"))
        << "the demo's five seconds";
}

TEST_F(WindowlessRunTest, WhatOnlyAWindowCanDoIsRefusedWithTheReason) {
    const RunResult shot = RunWithoutDisplay(SaveDir() + " --screenshot " + (folder / "a.png").string());
    EXPECT_EQ(shot.exitCode, 1);
    EXPECT_THAT(shot.output, HasSubstr("no screenshot without a window: no display"));
    EXPECT_THAT(shot.output, Not(HasSubstr("headless demo")));
    EXPECT_FALSE(std::filesystem::exists(folder / "a.png"));

    const RunResult scripted = RunWithoutDisplay(SaveDir() + " --script " + (folder / "any.script").string());
    EXPECT_EQ(scripted.exitCode, 2);
    EXPECT_THAT(scripted.output, HasSubstr("--script and --trace are for headless runs; add --headless"));
}

} // namespace
