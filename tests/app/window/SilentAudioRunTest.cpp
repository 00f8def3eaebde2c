// A window on a machine without a sound card says so in the game's one line, without the sound
// libraries' own chatter.

#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <string>

TEST(WindowedRunWithoutSound, PrintsOnlyTheGamesOwnLineAboutIt) {
    Fendra::Testing::TempFolder folder;
    const auto run = Fendra::Testing::RunCommand("env -u ALSOFT_LOGLEVEL SDL_VIDEODRIVER=offscreen " +
                                                 std::string(FENDRA_EXECUTABLE) +
                                                 " --seconds 0.3 --save-dir " + (folder / "save").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    if (run.output.find("No audio device found") == std::string::npos) {
        GTEST_SKIP() << "this machine has a sound card";
    }
    EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("ALSA lib")));
    EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("AL lib")));
}
