// The built-in player in the real executable, headless: it wins level 1 at its default skill and by taps
// alone, plays a number of levels in a row with a line for each, and over a thousand levels the heap
// stays flat, the log clean, no level stops the bot that buys upgrades for long, and its fights stay
// as long in the last levels as in the first.

#include "engine/save/SqliteSaveStore.h"
#include "framework/modules/levels/LevelsManager.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with __SANITIZE_ADDRESS__, Clang through __has_feature,
// hence the two branches.
#define FENDRA_SANITIZED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FENDRA_SANITIZED_BUILD 1
#endif
#endif

using ::testing::HasSubstr;

namespace {

class BotRunTest : public ::testing::Test {
protected:
    Fendra::Testing::RunResult Play(const std::string& arguments) {
        // Each call starts without a save, so the bot begins at level 1 even when one test plays
        // several times.
        std::filesystem::remove_all(folder / "save");
        const Fendra::Testing::RunResult run = Fendra::Testing::RunCommand(
            std::string(FENDRA_EXECUTABLE) + " --headless --bot --save-dir " + (folder / "save").string() +
            " --trace " + (folder / "trace.jsonl").string() + " " + arguments);
        // ASSERT cannot be used in a function that returns a value, so after a failed run the
        // caller still gets the result and goes on.
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run;
    }
    std::vector<nlohmann::json> Levels() const {
        std::vector<nlohmann::json> levels;
        std::ifstream in(folder / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            // Filters on the raw text first, so that only the bot's lines are parsed as JSON.
            if (line.find("\"bot_level\"") == std::string::npos) continue;
            levels.push_back(nlohmann::json::parse(line));
        }
        return levels;
    }
    int SavedLevel() const {
        auto store = Engine::SqliteSaveStore::Open(folder / "save" / Engine::SaveFileName);
        // Falls back to 0 when the key is absent, which differs from the expected 1 or more.
        return store->GetInt(
            std::string(Vantor::Modules::LevelsSystem::LevelsManager::CurrentContinuesLevelIndexStoreKey), 0);
    }

    Fendra::Testing::TempFolder folder;
};

TEST_F(BotRunTest, WinsLevelOneAtItsDefaultSkillInHalfAMinuteOrSoAndByTapsAlone) {
    struct Case {
        const char* arguments;
        double fastest, slowest;
    };
    // The third case repeats seed 1 with skill 0 and gets a wider window, 15 to 75 s against 20 to
    // 60 s.
    for (const Case& c : {Case{"--seed 1", 20.0, 60.0}, Case{"--seed 3", 20.0, 60.0},
                          Case{"--seed 1 --bot-skill 0", 15.0, 75.0}}) {
        SCOPED_TRACE(c.arguments);
        Play(std::string("--levels 1 ") + c.arguments);
        const auto levels = Levels();
        ASSERT_EQ(levels.size(), 1u);
        EXPECT_EQ(levels[0]["level"], 1);
        EXPECT_EQ(levels[0]["won"], true);
        EXPECT_GE(levels[0]["seconds"].get<double>(), c.fastest);
        EXPECT_LE(levels[0]["seconds"].get<double>(), c.slowest);
        EXPECT_GT(levels[0]["health"].get<int>(), 0);
    }
}

TEST_F(BotRunTest, PlaysTheLevelsAskedForWithALineEachAndASummaryAndTheLevelIsSaved) {
    const auto run = Play("--levels 3");
    // The heap figure has to stay last on the line: the thousand-level test below reads it from
    // there.
    const std::regex line(R"(Bot: level (\d+) stage (\d+) (won|lost) in [0-9.]+ s, health \d+, money \d+, )"
                          R"(upgrades health \d+ power \d+ stamina \d+ reward \d+, heap \d+\n)");
    int lines = 0, won = 0;
    for (auto match = std::sregex_iterator(run.output.begin(), run.output.end(), line);
         match != std::sregex_iterator(); ++match) {
        ++lines;
        won += (*match)[3] == "won";
    }
    EXPECT_EQ(lines, 3) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Bot: 3 levels played, " + std::to_string(won) + " won, " +
                                      std::to_string(3 - won) + " lost, "));
    EXPECT_EQ(won, 3) << "the first levels are easy for the default skill";
    const auto levels = Levels();
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[2]["level"], 3);
    // Money earned may already have gone into upgrades, so the sum shows that the bot gained
    // something, whether kept or spent.
    EXPECT_GT(levels[2]["money"].get<int>() + levels[2]["health_upgrade"].get<int>() +
                  levels[2]["power_upgrade"].get<int>(),
              0);
    // The saved level rises by one per win from 1, so three wins leave 4.
    EXPECT_EQ(SavedLevel(), 1 + won);
}

TEST_F(BotRunTest, AThousandLevelsInOneRunKeepTheHeapFlatAndTheLogCleanAndNoLevelIsAWall) {
#ifdef FENDRA_SANITIZED_BUILD
    GTEST_SKIP() << "a thousand levels take too long under the sanitizers; the dev build runs this";
#endif
    const Fendra::Testing::RunResult run = Fendra::Testing::RunCommand(
        std::string(FENDRA_EXECUTABLE) + " --headless --bot --levels 1000 --save-dir " +
        (folder / "save").string());
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
    std::vector<long long> heap;
    const std::regex result(R"(^Bot: level (\d+) stage \d+ (won|lost) in ([0-9.]+) s)");
    std::string lostLevel;
    int lostInARow = 0, mostLostInARow = 0;
    // The seconds of the won fights in each fifth of the run.
    std::vector<std::vector<double>> fights(5);
    std::istringstream lines(run.output);
    for (std::string text; std::getline(lines, text);) {
        EXPECT_FALSE(!text.empty() && text.front() == '[') << "a warning or an error: " << text;
        if (text.rfind("Bot: level ", 0) != 0) continue;
        heap.push_back(std::stoll(text.substr(text.rfind(' ') + 1)));
        std::smatch match;
        ASSERT_TRUE(std::regex_search(text, match, result)) << text;
        if (match[2] == "won") {
            lostInARow = 0;
            const std::size_t played = std::min<std::size_t>(heap.size(), 1000) - 1;
            fights[played / 200].push_back(std::stod(match[3]));
        } else {
            lostInARow = match[1] == lostLevel ? lostInARow + 1 : 1;
            lostLevel = match[1];
            mostLostInARow = std::max(mostLostInARow, lostInARow);
        }
    }
    ASSERT_EQ(heap.size(), 1000u);
    // A player who buys upgrades as it goes never meets a level it cannot get past, and its fights take
    // about as long at level 1,000 as in the first levels.
    EXPECT_LE(mostLostInARow, 5);
    for (std::size_t fifth = 0; fifth < fights.size(); ++fifth) {
        ASSERT_FALSE(fights[fifth].empty());
        double seconds = 0.0;
        for (const double fight : fights[fifth]) seconds += fight;
        const double average = seconds / static_cast<double>(fights[fifth].size());
        EXPECT_GE(average, 20.0) << "levels " << 200 * fifth + 1 << " to " << 200 * fifth + 200;
        EXPECT_LE(average, 60.0) << "levels " << 200 * fifth + 1 << " to " << 200 * fifth + 200;
    }
    if (heap[9] == 0) GTEST_SKIP() << "the C library does not tell the heap in use";
    // Caches settle within the first hundred levels (a few kilobytes); a leak of a few dozen bytes a
    // level shows over the last five hundred.
    EXPECT_LT(heap[999] - heap[9], 64 * 1024) << "from level 10 to level 1000";
    EXPECT_LT(heap[999] - heap[499], 16 * 1024) << "from level 500 to level 1000";
}

} // namespace
