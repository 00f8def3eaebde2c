#pragma once
// Timed input for headless and replayed runs, as text: one "<seconds> <command> [args]" per line, in
// non-decreasing time order. Blank lines and everything from a '#' that starts a word are ignored.
//
//   0.5 key down LeftShift
//   0.8 press Space              # jump
//   1.0 pointer down 120 80 finger 1
//   1.0 pointer move 130.5 80 finger 1
//   1.2 tap 200 300
//   3   focus lost
//   5   reload                   # the running program reloads the current scene
//   6   screenshot menu.png      # a windowed run saves the frame it draws
//   9   quit
//
// press and tap stand for a down at their time and the matching up on the following poll.

#include "engine/input/InputEvent.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ScriptEntry {
    double time = 0.0;
    // 1-based line of the script text, so that whoever acts on the entry can point back at it.
    int line = 0;
    InputEvent event;
    // The up half of press and tap: delivered on the poll after the one that delivers `event`.
    std::optional<InputEvent> followUp = std::nullopt;
};

struct ScriptError {
    // 0 when the error concerns the whole file rather than one of its lines.
    int line = 0;
    std::string message;
};

// "line 3: unknown command 'jump' (...)"; the bare message when no line is concerned.
std::string DescribeScriptError(const ScriptError& error);
// "<file>:<line>: <message>" as the app reports it; whole-file errors name the file in their message.
std::string FormatScriptError(const std::filesystem::path& file, const ScriptError& error);

// Either every entry of the script, or no entries and the first error found.
struct ScriptParseResult {
    std::vector<ScriptEntry> entries;
    std::optional<ScriptError> error;
};

// Bounds that keep a script's run finite: no line later than a day, no file larger than a few megabytes.
inline constexpr double LongestScriptSeconds = 24.0 * 60 * 60;
inline constexpr std::size_t LargestScriptBytes = 4u << 20;

ScriptParseResult ParseInputScript(std::string_view text);
// Reads at most LargestScriptBytes, so that a device file without end (/dev/zero) is refused, not read.
// A pipe is read to its end, but one that no program writes to is refused rather than waited on, and so
// is a file under /proc, which the system makes up as it is read.
ScriptParseResult LoadInputScript(const std::filesystem::path& file);

} // namespace Engine
