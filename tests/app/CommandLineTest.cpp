/*
 * Checks how command line arguments become run options, which error text a bad argument gives, and
 * how long a run lasts. Good arguments go through ParseOk, which fails the test on any error and
 * hands back the options, while bad ones go through Parse so that the error itself can be
 * compared. The run length cases take one step more and pass the parsed options to
 * ResolveRunLength with a script end time from their table. Values and error messages are compared
 * exactly, so a change to a default, a limit or a message's wording has to be made here as well.
 * The tests share no state and can run in any order.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Fendra::App {
namespace {

// Takes the vector by value so that the program name can be put in front, where main's argv has
// it. The count includes that name: {"--seed", "4"} is passed as three arguments. No null pointer
// follows the last one, so the parser has to go by the count.
CommandLineResult Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "fendra");
    return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

// Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value. After
// an error the test is marked failed but still receives the options. The message is streamed only
// on failure, when the error is known to be there.
RunOptions ParseOk(const std::vector<const char*>& arguments) {
    const CommandLineResult result = Parse(arguments);
    EXPECT_FALSE(result.error) << *result.error;
    return result.options;
}

TEST(CommandLine, NoArgumentsGiveTheDefaults) {
    const RunOptions options = ParseOk({});
    EXPECT_FALSE(options.headless);
    // The optional fields are tested for being unset, which is not the same as zero: a value of 0
    // given on the command line would count as set.
    EXPECT_FALSE(options.frames);
    EXPECT_FALSE(options.seconds);
    EXPECT_EQ(options.frameTime, 1.0 / 60);
    EXPECT_EQ(options.seed, 1u);
    // One check covers all of these, so a failure does not tell which field was set.
    EXPECT_FALSE(options.saveFolder || options.scriptFile || options.traceFile || options.assetsFolder ||
                 options.screenshotFile || options.screenshotAt);
    EXPECT_FALSE(options.capturePointer);
    EXPECT_FALSE(options.debugPanel);
    EXPECT_FALSE(options.studio);
    EXPECT_FALSE(options.bot || options.botSkill || options.botLevels);
    // The one switch here that starts out true; --bot-no-shop turns it off.
    EXPECT_TRUE(options.botBuysUpgrades);
    EXPECT_FALSE(options.showHelp);
}

TEST(CommandLine, ReadsEveryFlagWithItsValueAfterASpaceOrAnEquals) {
    // Both forms carry the same values, so one set of checks serves them. The seed is the largest
    // 64-bit unsigned number, which a signed type or a double could not hold exactly. --headless
    // and --seconds are left out because they clash with --screenshot and --frames, and --at is
    // accepted only along with --screenshot.
    const std::vector<std::vector<const char*>> forms = {
        {"--frames",
         "600",
         "--frame-time",
         "0.02",
         "--seed",
         "18446744073709551615",
         "--save-dir",
         "saves",
         "--script",
         "fight.script",
         "--trace",
         "out/run.trace",
         "--assets",
         "assets",
         "--screenshot",
         "shot.png",
         "--at",
         "2.5",
         "--capture-pointer",
         "--debug-panel",
         "--studio",
         "--help"},
        {"--frames=600", "--frame-time=0.02", "--seed=18446744073709551615", "--save-dir=saves",
         "--script=fight.script", "--trace=out/run.trace", "--assets=assets", "--screenshot=shot.png",
         "--at=2.5", "--capture-pointer", "--debug-panel", "--studio", "--help"},
    };
    for (const auto& arguments : forms) {
        SCOPED_TRACE(arguments[0]);
        const RunOptions options = ParseOk(arguments);
        EXPECT_EQ(options.frames, 600);
        EXPECT_FALSE(options.seconds);
        EXPECT_EQ(options.frameTime, 0.02);
        EXPECT_EQ(options.seed, 18446744073709551615u);
        EXPECT_EQ(options.saveFolder, "saves");
        EXPECT_EQ(options.scriptFile, "fight.script");
        EXPECT_EQ(options.traceFile, "out/run.trace");
        EXPECT_EQ(options.assetsFolder, "assets");
        EXPECT_EQ(options.screenshotFile, "shot.png");
        EXPECT_EQ(options.screenshotAt, 2.5);
        EXPECT_TRUE(options.capturePointer);
        EXPECT_TRUE(options.debugPanel);
        EXPECT_TRUE(options.studio);
        EXPECT_TRUE(options.showHelp);
    }
}

TEST(CommandLine, ReadsTheBotsFlags) {
    for (const auto& arguments : std::vector<std::vector<const char*>>{
             {"--headless", "--bot", "--bot-skill", "0.25", "--levels", "3", "--bot-no-shop"},
             {"--headless", "--bot", "--bot-skill=0.25", "--levels=3", "--bot-no-shop"}}) {
        // The first two arguments are the same in both forms; the third, "--bot-skill" or
        // "--bot-skill=0.25", tells which one failed.
        SCOPED_TRACE(arguments[2]);
        const RunOptions options = ParseOk(arguments);
        EXPECT_TRUE(options.bot);
        EXPECT_EQ(options.botSkill, 0.25);
        EXPECT_EQ(options.botLevels, 3);
        EXPECT_FALSE(options.botBuysUpgrades);
    }
}

// The limits themselves are accepted; values just outside several of them are among the rejected
// cases below.
TEST(CommandLine, ValuesAtTheEdgesOfTheirRanges) {
    EXPECT_TRUE(ParseOk({"--headless"}).headless);
    EXPECT_EQ(ParseOk({"--seconds", "86400"}).seconds, 86400.0);
    EXPECT_EQ(ParseOk({"--frame-time", "0.001"}).frameTime, 0.001);
    // With the default frame time, 5184000 / 60 is 86400 seconds, exactly the limit. One frame
    // more is refused, so the product of frames and frame time must not round above the limit
    // here.
    EXPECT_EQ(ParseOk({"--headless", "--frames", "5184000"}).frames, 5184000)
        << "a day at 60 frames a second";
    EXPECT_EQ(ParseOk({"--seconds", "0.001"}).seconds, 0.001);
    EXPECT_EQ(ParseOk({"--frame-time", "1"}).frameTime, 1.0);
    EXPECT_EQ(ParseOk({"--seed", "0"}).seed, 0u);
    EXPECT_EQ(ParseOk({"--frames", "1"}).frames, 1);
    // Zero has to arrive as a set value: an unset optional does not compare equal to 0.0.
    EXPECT_EQ(ParseOk({"--screenshot", "a.png", "--at", "0"}).screenshotAt, 0.0);
    EXPECT_EQ(ParseOk({"--bot", "--bot-skill", "0"}).botSkill, 0.0);
    EXPECT_EQ(ParseOk({"--bot", "--bot-skill", "1"}).botSkill, 1.0);
    EXPECT_EQ(ParseOk({"--bot", "--levels", "1"}).botLevels, 1);
    // One argument tries both ends of the range, the smallest width with the largest height.
    EXPECT_EQ(ParseOk({"--window", "64x8192"}).windowSize, (std::pair{64, 8192}));
    EXPECT_EQ(ParseOk({"--window=1280x720"}).windowSize, (std::pair{1280, 720}));
}

TEST(CommandLine, OnlyTheFirstEqualsSplitsAndTheLastRepeatWins) {
    // "--script=a=b.script" splits into --script and "a=b.script". The seed is given once in each
    // form, so the rule that the last one wins holds across forms: 4, then 5, gives 5.
    const RunOptions options = ParseOk({"--script=a=b.script", "--seed", "4", "--seed=5"});
    EXPECT_EQ(options.scriptFile, "a=b.script");
    EXPECT_EQ(options.seed, 5u);
}

// One refused command line and the complete message expected for it, not just a part of it.
struct BadArguments {
    std::vector<const char*> arguments;
    const char* error;
};

TEST(CommandLine, RejectsBadArgumentsNamingThem) {
    // A value that starts with two dashes is not taken, so "--script --headless" counts as a
    // missing value, while "-5" and "-1" are taken as values and refused for their range. An empty
    // value, as in "--seed=", also counts as missing. 99999999999 does not fit a 32-bit int, and
    // 18446744073709551616 is one above the largest 64-bit seed. Flags that need or exclude one
    // another are refused even when each is valid alone, and a bad argument after good ones still
    // fails the whole line.
    const BadArguments cases[] = {
        {{"--fast"}, "unknown argument '--fast'"},
        {{"--fast=1"}, "unknown argument '--fast=1'"},
        {{"headless"}, "unknown argument 'headless'"},
        {{"-h"}, "unknown argument '-h'"},
        {{"--headless=yes"}, "--headless does not take a value, got '--headless=yes'"},
        {{"--capture-pointer=1"}, "--capture-pointer does not take a value, got '--capture-pointer=1'"},
        {{"--frames", "ten"}, "--frames expects a positive whole number, got 'ten'"},
        {{"--frames=0"}, "--frames expects a positive whole number, got '0'"},
        {{"--frames", "-5"}, "--frames expects a positive whole number, got '-5'"},
        {{"--frames", "1.5"}, "--frames expects a positive whole number, got '1.5'"},
        {{"--frames", "99999999999"}, "--frames expects a positive whole number, got '99999999999'"},
        {{"--seconds", "0"},
         "--seconds expects a positive number of seconds, at most 86400 (24 hours), got '0'"},
        {{"--seconds", "inf"},
         "--seconds expects a positive number of seconds, at most 86400 (24 hours), got 'inf'"},
        {{"--seconds", "5s"},
         "--seconds expects a positive number of seconds, at most 86400 (24 hours), got '5s'"},
        {{"--seconds", "1e308"},
         "--seconds expects a positive number of seconds, at most 86400 (24 hours), got '1e308'"},
        {{"--frame-time", "0"}, "--frame-time expects a number of seconds from 0.001 to 1, got '0'"},
        {{"--frame-time", "1e-300"},
         "--frame-time expects a number of seconds from 0.001 to 1, got '1e-300'"},
        {{"--frame-time", "1.01"}, "--frame-time expects a number of seconds from 0.001 to 1, got '1.01'"},
        {{"--headless", "--frames", "5184001"},
         "--frames 5184001 at this frame time runs longer than 86400 seconds (24 hours) of game time"},
        {{"--headless", "--screenshot", "a.png"},
         "--screenshot needs a window; it cannot be given with --headless"},
        {{"--seed", "-1"}, "--seed expects a whole number of 0 or more, got '-1'"},
        {{"--seed", "18446744073709551616"},
         "--seed expects a whole number of 0 or more, got '18446744073709551616'"},
        {{"--seed"}, "--seed is missing its value"},
        {{"--seed="}, "--seed is missing its value"},
        {{"--script", "--headless"}, "--script is missing its value"},
        {{"--screenshot", "a.png", "--at", "-1"},
         "--at expects a number of seconds from 0 to 86400 (24 hours), got '-1'"},
        {{"--at", "2"}, "--at needs --screenshot"},
        {{"--frames", "10", "--seconds", "2"}, "--frames and --seconds cannot be given together"},
        {{"--headless", "--frames", "10", "--bogus"}, "unknown argument '--bogus'"},
        {{"--bot", "--bot-skill", "1.5"}, "--bot-skill expects a number from 0 to 1, got '1.5'"},
        {{"--bot", "--bot-skill", "-0.1"}, "--bot-skill expects a number from 0 to 1, got '-0.1'"},
        {{"--bot", "--bot-skill", "nan"}, "--bot-skill expects a number from 0 to 1, got 'nan'"},
        {{"--bot", "--bot-skill=high"}, "--bot-skill expects a number from 0 to 1, got 'high'"},
        {{"--bot", "--levels", "0"}, "--levels expects a positive whole number, got '0'"},
        {{"--bot", "--levels", "two"}, "--levels expects a positive whole number, got 'two'"},
        {{"--bot", "--levels"}, "--levels is missing its value"},
        {{"--bot=1"}, "--bot does not take a value, got '--bot=1'"},
        {{"--levels", "3"}, "--levels needs --bot"},
        {{"--bot-skill", "0.5"}, "--bot-skill needs --bot"},
        {{"--bot-no-shop"}, "--bot-no-shop needs --bot"},
        {{"--bot", "--script", "s"}, "--bot and --script cannot be given together"},
        {{"--window", "1280"},
         "--window expects a width and a height in pixels from 64 to 8192, as 1280x720, "
         "got '1280'"},
        {{"--window", "63x720"},
         "--window expects a width and a height in pixels from 64 to 8192, as "
         "1280x720, got '63x720'"},
        {{"--window", "1280x8193"},
         "--window expects a width and a height in pixels from 64 to 8192, as "
         "1280x720, got '1280x8193'"},
        {{"--window", "1280x-720"},
         "--window expects a width and a height in pixels from 64 to 8192, as "
         "1280x720, got '1280x-720'"},
    };
    for (const BadArguments& bad : cases) {
        SCOPED_TRACE(bad.error);
        const CommandLineResult result = Parse(bad.arguments);
        // Must be an ASSERT, since the next line reads the error. If a case is wrongly accepted,
        // the test stops there and the cases after it do not run.
        ASSERT_TRUE(result.error);
        EXPECT_EQ(*result.error, bad.error);
    }
}

TEST(CommandLine, UsageListsEveryFlag) {
    const std::string usage = UsageText();
    // The placeholder after a flag, such as N or FILE, is part of the text looked for, so renaming
    // it in the usage breaks this test. The order does not matter. A new flag is checked only once
    // it is added to this list.
    for (const char* flag :
         {"--headless",     "--frames N",    "--seconds S",       "--frame-time S", "--seed N",
          "--save-dir DIR", "--script FILE", "--trace FILE",      "--assets DIR",   "--screenshot FILE",
          "--at SECONDS",   "--window WxH",  "--capture-pointer", "--debug-panel",  "--studio",
          "--bot",          "--bot-skill S", "--levels N",        "--bot-no-shop",  "--help"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}

// The script's end time is given as a number beside the arguments, so no script has to be read. In
// the expected result at most one of frames and seconds is set; with both empty the run lasts
// until the player quits.
struct RunLengthCase {
    const char* name;
    std::vector<const char*> arguments;
    std::optional<double> scriptEndTime;
    std::optional<int> frames;
    std::optional<double> seconds;
};

TEST(CommandLine, RunLengthComesFromTheFlagsThenTheScriptThenTheDefault) {
    // A headless run without a length flag lasts one second past the script's end: 4.5 gives 5.5,
    // and an empty script's 0.0 gives 1.0. Without a script it lasts 10 seconds, or up to the
    // 86400 second limit when the bot has a number of levels to play. An explicit --frames or
    // --seconds wins over all of these. A windowed run takes its length from those two flags alone
    // and ignores the script's end and the bot's levels.
    const RunLengthCase cases[] = {
        {"headless default", {"--headless"}, std::nullopt, std::nullopt, 10.0},
        {"headless script", {"--headless", "--script", "s"}, 4.5, std::nullopt, 5.5},
        {"empty script", {"--headless", "--script", "s"}, 0.0, std::nullopt, 1.0},
        {"frames win over script", {"--headless", "--frames", "30"}, 4.5, 30, std::nullopt},
        {"seconds win over script", {"--headless", "--seconds", "2"}, 4.5, std::nullopt, 2.0},
        {"windowed until quit", {}, std::nullopt, std::nullopt, std::nullopt},
        {"windowed script until quit", {"--script", "s"}, 4.5, std::nullopt, std::nullopt},
        {"windowed frames", {"--frames", "30"}, std::nullopt, 30, std::nullopt},
        {"headless bot", {"--headless", "--bot"}, std::nullopt, std::nullopt, 10.0},
        {"headless bot levels",
         {"--headless", "--bot", "--levels", "3"},
         std::nullopt,
         std::nullopt,
         86400.0},
        {"bot levels and seconds",
         {"--headless", "--bot", "--levels", "3", "--seconds", "5"},
         std::nullopt,
         std::nullopt,
         5.0},
        {"windowed bot levels", {"--bot", "--levels", "3"}, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const RunLengthCase& run : cases) {
        SCOPED_TRACE(run.name);
        const RunLength length = ResolveRunLength(ParseOk(run.arguments), run.scriptEndTime);
        // Optionals are compared whole, so an expected nullopt matches only an unset field and a
        // stray 0 would fail.
        EXPECT_EQ(length.frames, run.frames);
        EXPECT_EQ(length.seconds, run.seconds);
    }
}

} // namespace
} // namespace Fendra::App
