#pragma once
// The command line of the fendra executable: what kind of run to make and what to read and write.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace Fendra::App {

// Bounds that keep a run finite: at most a day of game time, in frames of at least a millisecond. A bot
// playing a number of levels ends with its levels; the day only stops a bot that no longer plays, and
// holds a thousand levels (about half a day of fights and pages).
inline constexpr double LongestRunSeconds = 24.0 * 60 * 60;
inline constexpr double ShortestFrameTime = 0.001;
// The bot's skill when --bot-skill is not given.
inline constexpr double DefaultBotSkill = 0.7;

struct RunOptions {
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    double frameTime = 1.0 / 60;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> saveFolder;
    std::optional<std::filesystem::path> scriptFile;
    std::optional<std::filesystem::path> traceFile;
    std::optional<std::filesystem::path> assetsFolder;
    std::optional<std::filesystem::path> screenshotFile;
    std::optional<double> screenshotAt;
    // The window's size in pixels; without it, a phone's held upright, shrunk to fit the display.
    std::optional<std::pair<int, int>> windowSize;
    bool capturePointer = false;
    bool debugPanel = false;
    // The browser run answers Kinetra Studio's preview (StudioPreview); other runs have none to answer.
    bool studio = false;
    // The built-in player: its skill (0 only taps), how many levels it plays before quitting, and
    // whether it buys upgrades.
    bool bot = false;
    std::optional<double> botSkill;
    std::optional<int> botLevels;
    bool botBuysUpgrades = true;
    // Set by the headless demo, not by a flag: the bot logs what it does as it plays.
    bool botNarrates = false;
    bool showHelp = false;
};

// The options, or the first error, which names the argument at fault.
struct CommandLineResult {
    RunOptions options;
    std::optional<std::string> error;
};

// argv[0] is the program and is skipped. Values follow their flag as the next argument or after '='
// ("--frames 10", "--frames=10"); a flag given twice keeps its last value.
CommandLineResult ParseCommandLine(int argc, const char* const* argv);

// The --help text, listing every flag.
std::string UsageText();

// When the run stops: after `frames` frames, or once `seconds` of real time have passed; neither set
// means it runs until something quits it.
struct RunLength {
    std::optional<int> frames;
    std::optional<double> seconds;
};

// Explicit --frames or --seconds win. Otherwise a headless run with a script lasts until one second
// after the script's last entry (`scriptEndTime`, present when a script is loaded), and one without
// lasts 10 seconds; a windowed run lasts until it is quit. A bot given a number of levels quits when it
// has played them (headless, within the longest run).
RunLength ResolveRunLength(const RunOptions& options, std::optional<double> scriptEndTime);

} // namespace Fendra::App
