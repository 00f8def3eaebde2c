// Runs the real executable in a window on a virtual X display and looks at the screenshot it takes.

#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stb_image.h>
#include <string>
#include <vector>

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using Fendra::Testing::RunCommand;
using Fendra::Testing::RunResult;

// The shell's "command -v" succeeds only when it finds the program, and its output is discarded to
// keep the test log quiet.
bool HasVirtualDisplay() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// The real executable in a window on a virtual X display; the desktop's video driver must not leak in.
RunResult RunInWindow(const std::string& arguments) {
    // With -a, xvfb-run picks a free server number, so runs side by side do not collide. The env
    // sits inside xvfb-run, so the game still gets the DISPLAY that xvfb-run sets. A 540×960
    // window fits the 1280×1024 screen.
    return RunCommand("xvfb-run -a -s '-screen 0 1280x1024x24' env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY " +
                      std::string(FENDRA_EXECUTABLE) + " " + arguments);
}

// A decoded image, three bytes per pixel with no padding between rows: the pixel at (x, y) starts
// at (y * width + x) * 3, and a 540×960 picture takes 1,555,200 bytes.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

// Returns nothing for a file that is missing or cannot be decoded, so callers check the result
// before they use it.
std::optional<Picture> ReadPicture(const std::filesystem::path& file) {
    Picture picture;
    int channels = 0;
    // The final 3 makes stb_image convert to RGB whatever the file holds; `channels` receives the
    // file's own count and is not used.
    unsigned char* pixels = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 3);
    if (!pixels) return std::nullopt;
    // The bytes are copied before stb_image's buffer is freed, so the Picture owns its data.
    picture.rgb.assign(pixels, pixels + static_cast<std::size_t>(picture.width * picture.height * 3));
    stbi_image_free(pixels);
    return picture;
}

// A line that is not JSON throws and fails the test. A file that cannot be opened gives an empty
// list, so a caller has to check that the lines it needs are there.
std::vector<nlohmann::json> ReadTrace(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(WindowedRun, AScreenshotOfTheFirstSceneShowsTheArenaAtTheWindowsSize) {
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
    Fendra::Testing::TempFolder folder;
    const auto shot = folder / "arena.png";
    // No --seconds or script is given, so the run has to end by itself once the screenshot due at
    // 2 seconds is taken.
    const RunResult run = RunInWindow("--save-dir " + (folder / "save").string() + " --screenshot " +
                                      shot.string() + " --at 2");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Window run: "));
    EXPECT_THAT(run.output, HasSubstr(" pictures decoded and uploaded in "));
    EXPECT_THAT(run.output, Not(HasSubstr("no sprite"))) << "every picture the game names exists";
    EXPECT_TRUE(std::filesystem::exists(folder / "save" / "save.db")) << "the run saved on its way out";

    const auto picture = ReadPicture(shot);
    ASSERT_TRUE(picture) << shot << " is not a readable image";
    EXPECT_EQ(picture->width, 540);
    EXPECT_EQ(picture->height, 960);
    std::set<int> colours;
    // Packs each pixel into one number, red highest, so equal colours fall together in the set:
    // (255, 128, 0) becomes 0xFF8000.
    for (std::size_t i = 0; i + 2 < picture->rgb.size(); i += 3) {
        colours.insert(picture->rgb[i] << 16 | picture->rgb[i + 1] << 8 | picture->rgb[i + 2]);
    }
    EXPECT_GT(colours.size(), 100u) << "a lit scene has many shades, a blank frame one";
}

TEST(WindowedRun, AScriptPlaysOnTheRealClockAndSavesTheFramesItAsksForIntoATrace) {
    if (!HasVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
    Fendra::Testing::TempFolder folder;
    // Before the game starts, after the debug keys start it and raise the score, and twice in one frame.
    const auto shot = [&](const char* time, const char* name) {
        // Makes one script line, the time first, then the command and the file's full path.
        return std::string(time) + " screenshot " + (folder / name).string() + "\n";
    };
    // Shift is held from 1.2 to 1.5, so S and UpArrow both arrive while it is down. The two shots
    // at 2.5 fall due together, and the quit at 3 comes after them.
    const auto script = folder.Write(
        "shots.script", shot("1.0", "before.png") +
                            "1.2 key down LeftShift\n1.3 press S\n1.4 press UpArrow\n1.5 key up LeftShift\n" +
                            shot("2.5", "started.png") + shot("2.5", "again.png") + "3 quit\n");
    const auto traceFile = folder / "run.jsonl";
    const RunResult run = RunInWindow("--save-dir " + (folder / "save").string() + " --script " +
                                      script.string() + " --trace " + traceFile.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto trace = ReadTrace(traceFile);
    std::vector<std::pair<std::string, double>> shots;
    std::vector<std::string> states;
    std::int64_t lastFrame = 0;
    for (const auto& line : trace) {
        // Several lines may share a frame, so the number may repeat but must not go back.
        EXPECT_GE(line["frame"].get<std::int64_t>(), lastFrame) << line;
        lastFrame = line["frame"].get<std::int64_t>();
        if (line["type"] == "screenshot") {
            EXPECT_TRUE(line["saved"].get<bool>()) << line;
            // Only the file name is kept, as the folder differs from run to run.
            shots.emplace_back(std::filesystem::path(line["file"].get<std::string>()).filename(),
                               line["time"]);
        }
        if (line["type"] == "game_state") states.push_back(line["state"]);
    }
    // An assertion, because the checks below index three entries.
    ASSERT_EQ(shots.size(), 3u) << run.output;
    EXPECT_EQ(shots[0].first, "before.png");
    EXPECT_EQ(shots[1].first, "started.png");
    EXPECT_EQ(shots[2].first, "again.png");
    EXPECT_GE(shots[0].second, 1.0);
    // On the real clock a frame can come a little after the time asked for, so the check allows
    // half a second instead of an exact time.
    EXPECT_LT(shots[0].second, 1.5) << "taken on the frame the line fell due";
    EXPECT_GE(shots[1].second, 2.5);
    // Exact equality is right here, since both lines carry the time of the same frame.
    EXPECT_EQ(shots[1].second, shots[2].second) << "one frame, two files";
    EXPECT_FALSE(states.empty()) << "the scripted debug key started the game";
    EXPECT_THAT(run.output, HasSubstr("Window run: "));

    const auto before = ReadPicture(folder / "before.png");
    const auto started = ReadPicture(folder / "started.png");
    const auto again = ReadPicture(folder / "again.png");
    // Stops the test here if a picture could not be read, as the lines below dereference all
    // three.
    ASSERT_TRUE(before && started && again);
    EXPECT_EQ(before->width, 540);
    EXPECT_EQ(started->height, 960);
    // Compares every byte: two files saved from one frame have to match exactly.
    EXPECT_EQ(started->rgb, again->rgb);
    EXPECT_NE(before->rgb, started->rgb) << "the score on the screen went up between the two";
}

} // namespace
