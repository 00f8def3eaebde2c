#pragma once
// A run of the game in a window, with sound, at the speed of the real clock. When no window can be
// opened, the headless demo runs in its place: the bot plays a level (unless a script is given), telling
// what it does as it goes.

#include "app/CommandLine.h"

#include <chrono>

namespace Fendra::App {

// How many levels the headless demo's bot plays when the command line sets no length.
inline constexpr int HeadlessDemoLevels = 1;

// Returns the process exit code. `startedAt` is when the program started, for the time it takes to
// show the first frame.
int RunWindowed(const RunOptions& options, std::chrono::steady_clock::time_point startedAt);

} // namespace Fendra::App
