/*
 * Turns the program's arguments into RunOptions, or into one message saying why they are refused.
 * A single table holds each flag's name, value, help text and setter; ParseCommandLine looks
 * arguments up in it and UsageText prints it, so a new entry is both accepted and documented.
 * Setters judge one value on its own, and rules between flags are checked once the last argument
 * is read. ResolveRunLength is a later step: it takes the parsed options and settles when the run
 * stops.
 */
#include "app/CommandLine.h"

#include "engine/core/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <system_error>
#include <utility>

namespace Fendra::App {
namespace {

// The quotes keep an empty argument visible in an error, as ''.
std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" leaves result.ptr short of the end and is refused. Empty text, a leading space or '+', and
// a number too large for T are refused too, as is a minus sign when T is unsigned.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

// Seconds as people write them: no sign, no "inf" or "nan".
std::optional<double> ParseSeconds(std::string_view text) {
    // --at sets no lower bound of its own and relies on this line to keep negative times out.
    if (text.starts_with('-')) return std::nullopt;
    return Engine::ParseFiniteNumber(text);
}

// One row of the table. The setter is a plain function pointer, so its lambda cannot capture
// anything and reaches the run only through the options it is handed.
struct Flag {
    // Includes the leading dashes; it is compared whole, so abbreviations are not recognised.
    std::string_view name;
    // Shown in the usage text; empty for a flag that takes no value.
    std::string_view valueName;
    // What a rejected value should have been, for the error message.
    std::string_view expects;
    std::string_view help;
    // False when the value is not acceptable.
    bool (*apply)(std::string_view value, RunOptions& options);
};

// The size is written out by hand and has to grow with the table: too small does not compile,
// while too large leaves blank rows with a null setter. The order here is the order of the usage
// text. Limits quoted in the texts, such as 86400, are separate from the constants the setters
// compare with, so change both together.
const std::array<Flag, 20> Flags{{
    {"--headless", "", "", "run without a window or audio, each frame a fixed step of game time",
     [](std::string_view, RunOptions& options) {
         options.headless = true;
         return true;
     }},
    {"--frames", "N", "a positive whole number", "stop after N frames",
     [](std::string_view value, RunOptions& options) {
         const auto frames = ParseWhole<int>(value);
         if (!frames || *frames <= 0) return false;
         options.frames = frames;
         return true;
     }},
    {"--seconds", "S", "a positive number of seconds, at most 86400 (24 hours)",
     "stop once S seconds have passed (headless: frames times the frame time)",
     [](std::string_view value, RunOptions& options) {
         const auto seconds = ParseSeconds(value);
         if (!seconds || *seconds <= 0.0 || *seconds > LongestRunSeconds) return false;
         options.seconds = seconds;
         return true;
     }},
    {"--frame-time", "S", "a number of seconds from 0.001 to 1",
     "game time each headless frame advances (default 1/60)",
     [](std::string_view value, RunOptions& options) {
         const auto seconds = ParseSeconds(value);
         if (!seconds || *seconds < ShortestFrameTime || *seconds > 1.0) return false;
         options.frameTime = *seconds;
         return true;
     }},
    {"--seed", "N", "a whole number of 0 or more", "seed of the game's random numbers (default 1)",
     [](std::string_view value, RunOptions& options) {
         // Parsed as unsigned 64-bit, so "-1" fails here instead of wrapping round to a huge seed.
         const auto seed = ParseWhole<std::uint64_t>(value);
         if (!seed) return false;
         options.seed = *seed;
         return true;
     }},
    {"--save-dir", "DIR", "", "keep saved games in DIR",
     [](std::string_view value, RunOptions& options) {
         options.saveFolder = std::filesystem::path(value);
         return true;
     }},
    {"--script", "FILE", "", "play the input script FILE",
     [](std::string_view value, RunOptions& options) {
         options.scriptFile = std::filesystem::path(value);
         return true;
     }},
    {"--trace", "FILE", "", "write a JSON-lines trace of the run to FILE",
     [](std::string_view value, RunOptions& options) {
         options.traceFile = std::filesystem::path(value);
         return true;
     }},
    {"--assets", "DIR", "", "load assets from DIR",
     [](std::string_view value, RunOptions& options) {
         options.assetsFolder = std::filesystem::path(value);
         return true;
     }},
    {"--screenshot", "FILE", "", "save a screenshot to FILE when the run ends (or at --at)",
     [](std::string_view value, RunOptions& options) {
         options.screenshotFile = std::filesystem::path(value);
         return true;
     }},
    {"--at", "SECONDS", "a number of seconds from 0 to 86400 (24 hours)",
     "take the --screenshot at SECONDS of game time",
     [](std::string_view value, RunOptions& options) {
         // Unlike --seconds, zero is allowed: --at 0 is a valid moment for a screenshot.
         const auto seconds = ParseSeconds(value);
         if (!seconds || *seconds > LongestRunSeconds) return false;
         options.screenshotAt = seconds;
         return true;
     }},
    {"--window", "WxH", "a width and a height in pixels from 64 to 8192, as 1280x720",
     "open the window at this size (default 540x960 shrunk to fit the display)",
     [](std::string_view value, RunOptions& options) {
         // Splits at the first lowercase 'x': "1280x720" gives 1280 and 720. "1280x" fails on its
         // empty height and "1x2x3" on the height "2x3", since ParseWhole accepts no leftovers.
         const std::size_t x = value.find('x');
         if (x == std::string_view::npos) return false;
         const auto width = ParseWhole<int>(value.substr(0, x));
         const auto height = ParseWhole<int>(value.substr(x + 1));
         const auto fits = [](const std::optional<int>& side) {
             return side && *side >= 64 && *side <= 8192;
         };
         if (!fits(width) || !fits(height)) return false;
         options.windowSize = std::pair{*width, *height};
         return true;
     }},
    {"--capture-pointer", "", "", "show the pointer and mark each press, for screen recordings",
     [](std::string_view, RunOptions& options) {
         options.capturePointer = true;
         return true;
     }},
    {"--debug-panel", "", "", "show the testers' panel of test buttons (coins, questions, win, lose)",
     [](std::string_view, RunOptions& options) {
         options.debugPanel = true;
         return true;
     }},
    {"--studio", "", "", "in the browser, let Kinetra Studio's page preview graphs on the game's pages",
     [](std::string_view, RunOptions& options) {
         options.studio = true;
         return true;
     }},
    {"--bot", "", "", "let the built-in player play, by taps as a person's (not with --script)",
     [](std::string_view, RunOptions& options) {
         options.bot = true;
         return true;
     }},
    {"--bot-skill", "S", "a number from 0 to 1",
     "the bot's skill: its reaction and its timing (default 0.7; 0 only taps, never dodges)",
     [](std::string_view value, RunOptions& options) {
         const auto skill = Engine::ParseFiniteNumber(value);
         if (!skill || *skill < 0.0 || *skill > 1.0) return false;
         options.botSkill = skill;
         return true;
     }},
    {"--levels", "N", "a positive whole number", "the bot plays N levels, then quits",
     [](std::string_view value, RunOptions& options) {
         const auto levels = ParseWhole<int>(value);
         if (!levels || *levels <= 0) return false;
         options.botLevels = levels;
         return true;
     }},
    {"--bot-no-shop", "", "", "the bot never buys upgrades",
     [](std::string_view, RunOptions& options) {
         options.botBuysUpgrades = false;
         return true;
     }},
    {"--help", "", "", "print this text and exit",
     [](std::string_view, RunOptions& options) {
         options.showHelp = true;
         return true;
     }},
}};

const Flag* FindFlag(std::string_view name) {
    const auto found =
        std::find_if(Flags.begin(), Flags.end(), [&](const Flag& flag) { return flag.name == name; });
    return found == Flags.end() ? nullptr : &*found;
}

// Options set before the error are dropped, so a refused command line carries only defaults beside
// its message.
CommandLineResult Failure(std::string message) { return {RunOptions{}, std::move(message)}; }

} // namespace

// Reads the arguments left to right from index 1, past the program's name. A flag given twice
// keeps the later value, because its setter overwrites the earlier one. --help does not end the
// parsing, so a mistake elsewhere on the line is still reported as an error.
CommandLineResult ParseCommandLine(int argc, const char* const* argv) {
    RunOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Only the first '=' separates, so "--save-dir=a=b" gives the value "a=b". Without one,
        // equals is npos and substr returns the whole argument as the name.
        const std::size_t equals = argument.find('=');
        const std::string name(argument.substr(0, equals));
        const Flag* flag = argument.starts_with("--") ? FindFlag(name) : nullptr;
        if (!flag) return Failure("unknown argument " + Quoted(argument));

        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) value = argument.substr(equals + 1);
        if (flag->valueName.empty()) {
            if (value) return Failure(name + " does not take a value, got " + Quoted(argument));
        } else {
            // A following flag is taken for a forgotten value rather than swallowed as one.
            if (!value && i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) value = argv[++i];
            // "--frames=" ends here: its value is present but empty, so the next argument was not
            // taken in its place. A value that itself begins with "--" can be given only after
            // '='.
            if (!value || value->empty()) return Failure(name + " is missing its value");
        }
        // The message dereferences value, which is unset for a flag without one. The setters of
        // such flags must therefore always return true.
        if (!flag->apply(value.value_or(""), options)) {
            return Failure(name + " expects " + std::string(flag->expects) + ", got " + Quoted(*value));
        }
    }
    if (options.frames && options.seconds) return Failure("--frames and --seconds cannot be given together");
    if (options.bot && options.scriptFile) return Failure("--bot and --script cannot be given together");
    // Runs after the loop so that order does not matter: "--levels 3 --bot" is as good as the
    // reverse. --bot-no-shop leaves no mark except botBuysUpgrades turned false, so this test
    // depends on that option being true by default.
    if (!options.bot) {
        for (const auto& [given, flag] : {std::pair{options.botLevels.has_value(), "--levels"},
                                          std::pair{options.botSkill.has_value(), "--bot-skill"},
                                          std::pair{!options.botBuysUpgrades, "--bot-no-shop"}}) {
            if (given) return Failure(std::string(flag) + " needs --bot");
        }
    }
    if (options.screenshotAt && !options.screenshotFile) return Failure("--at needs --screenshot");
    if (options.screenshotFile && options.headless)
        return Failure("--screenshot needs a window; it cannot be given with --headless");
    // --seconds was held to the limit by its setter, but a frame count becomes a duration only
    // with the frame time, which may come later on the line. For example, 100000 frames at
    // --frame-time 1 would be 100000 seconds and is refused.
    if (options.frames && options.headless && *options.frames * options.frameTime > LongestRunSeconds) {
        return Failure("--frames " + std::to_string(*options.frames) +
                       " at this frame time runs longer than " + "86400 seconds (24 hours) of game time");
    }
    return {std::move(options), std::nullopt};
}

// Goes over the table twice: first for the longest label, then to print each row padded to it. The
// longest is 17 characters, so "--headless", with 10, is followed by 17 - 10 + 2 = 9 spaces before
// its help.
std::string UsageText() {
    const auto label = [](const Flag& flag) {
        return std::string(flag.name) + (flag.valueName.empty() ? "" : " " + std::string(flag.valueName));
    };
    std::size_t width = 0;
    for (const Flag& flag : Flags) {
        width = std::max(width, label(flag).size());
    }

    std::string text =
        "Usage: fendra [options]\n\nOptions (a value may also follow '=', as in --frames=600):\n";
    for (const Flag& flag : Flags) {
        const std::string flagLabel = label(flag);
        text +=
            "  " + flagLabel + std::string(width - flagLabel.size() + 2, ' ') + std::string(flag.help) + "\n";
    }
    text += "\nWithout --frames or --seconds, a headless run lasts 10 seconds, or with --script until one\n"
            "second after the script's last line; a windowed run lasts until it is quit.\n";
    return text;
}

// The first rule that applies wins, and at most one of the two limits is set; with neither, the
// run has no end of its own. scriptEndTime is empty when no script is played.
RunLength ResolveRunLength(const RunOptions& options, std::optional<double> scriptEndTime) {
    if (options.frames) return {options.frames, std::nullopt};
    if (options.seconds) return {std::nullopt, options.seconds};
    if (!options.headless) return {};
    // The bot is expected to quit after its levels, so the time here is only an upper bound. A
    // headless bot without --levels falls through to the 10 seconds below.
    if (options.bot && options.botLevels) return {std::nullopt, LongestRunSeconds};
    // A script whose last line is at 4.5 seconds runs to 5.5, leaving its final input a second to
    // take effect.
    if (scriptEndTime) return {std::nullopt, *scriptEndTime + 1.0};
    return {std::nullopt, 10.0};
}

} // namespace Fendra::App
