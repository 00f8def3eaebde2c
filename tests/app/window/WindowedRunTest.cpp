// Runs the real executable in a window on a virtual X display and looks at the screenshot it takes.

#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <gmock/gmock.h>
#include <set>
#include <stb_image.h>
#include <string>

using ::testing::HasSubstr;

namespace {

using Fendra::Testing::RunCommand;
using Fendra::Testing::RunResult;

TEST(WindowedRun, AScreenshotOfTheFirstSceneShowsTheArenaAtTheWindowsSize) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb), so there is no virtual display";
    }
    Fendra::Testing::TempFolder folder;
    const auto shot = folder / "arena.png";
    // The game picks its video driver from the display it is given; the desktop's must not leak in.
    const RunResult run =
        RunCommand("xvfb-run -a -s '-screen 0 1280x1024x24' env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY " +
                   std::string(FENDRA_EXECUTABLE) + " --save-dir " + (folder / "save").string() +
                   " --screenshot " + shot.string() + " --at 2");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Window run: "));
    EXPECT_TRUE(std::filesystem::exists(folder / "save" / "save.db")) << "the run saved on its way out";

    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << shot << " is not a readable image";
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);
    std::set<int> colours;
    for (int i = 0; i < width * height; ++i) {
        const unsigned char* p = pixels + static_cast<std::size_t>(i) * 3;
        colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
    }
    stbi_image_free(pixels);
    EXPECT_GT(colours.size(), 100u) << "a lit scene has many shades, a blank frame one";
}

} // namespace
