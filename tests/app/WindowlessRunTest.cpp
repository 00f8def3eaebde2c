// The executable without a display: it says so and plays the headless demo (the bot plays a level), or
// refuses what needs one.

#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <gmock/gmock.h>
#include <string>

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using Fendra::Testing::RunResult;

// Runs fendra with no display of any kind in its environment.
RunResult RunWithoutDisplay(const std::string& arguments) {
    // env drops the variables only for the command it starts, so the test's own environment stays
    // as it was. SDL_VIDEODRIVER goes as well, because a driver such as offscreen needs no
    // display.
    return Fendra::Testing::RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                       std::string(FENDRA_EXECUTABLE) + " " + arguments);
}

class WindowlessRunTest : public ::testing::Test {
protected:
    // Both runs of a test get this same folder, so the second starts from whatever the first left
    // there.
    std::string SaveDir() const { return "--save-dir " + (folder / "save").string(); }
    Fendra::Testing::TempFolder folder;
};

TEST_F(WindowlessRunTest, WithoutADisplayTheGameSaysSoInOneLineAndPlaysTheHeadlessDemo) {
    // Five frames are enough to check the notice and the closing line without playing the demo
    // through.
    const RunResult run = RunWithoutDisplay(SaveDir() + " --frames 5");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output,
                HasSubstr("fendra: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); running the "
                          "headless demo instead\n"));
    EXPECT_THAT(run.output, HasSubstr("Headless run ended after 5 frames"));

    // With no frame limit the demo has to end by itself, which the exit code and the "1 level
    // played" line confirm.
    const RunResult unbounded = RunWithoutDisplay(SaveDir());
    ASSERT_EQ(unbounded.exitCode, 0) << unbounded.output;
    EXPECT_THAT(unbounded.output, HasSubstr("Bot starts the fight\n"))
        << "the bot tells the fight as it goes";
    // The expected text stops before the figure that follows "in", so that figure is not compared.
    EXPECT_THAT(unbounded.output, HasSubstr("Bot: level 1 stage 1 won in "));
    EXPECT_THAT(unbounded.output, HasSubstr("Bot: 1 level played")) << "the demo is one level";
}

TEST_F(WindowlessRunTest, WhatOnlyAWindowCanDoIsRefusedWithTheReason) {
    const RunResult shot = RunWithoutDisplay(SaveDir() + " --screenshot " + (folder / "a.png").string());
    EXPECT_EQ(shot.exitCode, 1);
    EXPECT_THAT(shot.output, HasSubstr("no screenshot without a window: no display"));
    // The refusal takes the place of the fallback: the demo's notice must not appear as well.
    EXPECT_THAT(shot.output, Not(HasSubstr("headless demo")));
    EXPECT_FALSE(std::filesystem::exists(folder / "a.png"));

    // The screenshot is asked for on the script's only line, hence the ":1:" in the expected
    // message. This refusal exits with 2, the one for the option above with 1.
    const auto script = folder.Write("shot.script", "0.5 screenshot " + (folder / "b.png").string() + "\n");
    const RunResult scripted = RunWithoutDisplay(SaveDir() + " --script " + script.string());
    EXPECT_EQ(scripted.exitCode, 2);
    EXPECT_THAT(scripted.output, HasSubstr("shot.script:1: a headless run draws no frames"));
    EXPECT_FALSE(std::filesystem::exists(folder / "b.png"));
}

} // namespace
