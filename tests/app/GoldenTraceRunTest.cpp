// The real executable's traces for fixed scripts and seeds, and for a short bot run, byte for byte
// against the traces kept in tests/app/golden. A change that is meant to keep the game's behaviour (a
// rename, a move, a refactor) must leave them as they are; a change that means to alter the game writes
// them anew with FENDRA_UPDATE_GOLDEN=1 and shows the difference in its commit. The bot's level reports
// name the heap in use, which depends on the build and the allocator; that figure is left out.

#include "tests/support/RunCommand.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>

namespace {

struct GoldenRun {
    const char* name;
    // The arguments beside --headless, --save-dir and --trace; "{script}" stands for the case's script.
    const char* arguments;
};

void PrintTo(const GoldenRun& run, std::ostream* out) { *out << run.name; }

constexpr GoldenRun GoldenRuns[] = {
    {"every_command", "--seed 1 --script {script}"},
    {"steady_taps", "--seed 1 --script {script}"},
    {"menu_flow", "--seed 1 --script {script}"},
    {"bot_five_levels", "--bot --levels 5 --seed 1"},
};

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string WithoutHeapFigures(const std::string& trace) {
    static const std::regex heap(R"((, heap |"heap":)[0-9]+)");
    return std::regex_replace(trace, heap, "$1_");
}

// The first line where the two texts differ, both sides shown, for a failure a reader can act on.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream expectedLines(expected), actualLines(actual);
    std::string wanted, got;
    for (int line = 1;; ++line) {
        const bool moreWanted = static_cast<bool>(std::getline(expectedLines, wanted));
        const bool moreGot = static_cast<bool>(std::getline(actualLines, got));
        if (!moreWanted && !moreGot) return "the texts differ only in their line ends";
        if (wanted != got || moreWanted != moreGot) {
            return "line " + std::to_string(line) + "\n  golden: " + (moreWanted ? wanted : "(end)") +
                   "\n  now:    " + (moreGot ? got : "(end)");
        }
    }
}

class GoldenTraceRunTest : public ::testing::TestWithParam<GoldenRun> {};

TEST_P(GoldenTraceRunTest, TheTraceIsTheGoldenOne) {
    const GoldenRun& run = GetParam();
    const auto golden = Fendra::Testing::SourceTree() / "tests/app/golden";
    const Fendra::Testing::TempFolder folder;
    const auto trace = folder / "run.trace";

    std::string arguments = run.arguments;
    if (const auto at = arguments.find("{script}"); at != std::string::npos)
        arguments.replace(at, 8, (golden / (std::string(run.name) + ".script")).string());
    const auto result = Fendra::Testing::RunCommand(std::string(FENDRA_EXECUTABLE) +
                                                    " --headless --save-dir " + (folder / "save").string() +
                                                    " --trace " + trace.string() + " " + arguments);
    ASSERT_EQ(result.exitCode, 0) << result.output;

    const auto goldenTrace = golden / (std::string(run.name) + ".trace");
    const std::string actual = WithoutHeapFigures(ReadWhole(trace));
    if (std::getenv("FENDRA_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(goldenTrace, std::ios::binary | std::ios::trunc) << actual;
        GTEST_SKIP() << "wrote " << goldenTrace;
    }
    const std::string expected = ReadWhole(goldenTrace);
    ASSERT_FALSE(expected.empty()) << goldenTrace << " is missing or empty";
    EXPECT_TRUE(actual == expected) << run.name << ": " << FirstDifference(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(Runs, GoldenTraceRunTest, ::testing::ValuesIn(GoldenRuns),
                         [](const ::testing::TestParamInfo<GoldenRun>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
