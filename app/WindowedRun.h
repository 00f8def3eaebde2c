#pragma once
// A run of the game in a window, with sound, at the speed of the real clock. When no window can be
// opened, the headless demo runs in its place.

#include "app/CommandLine.h"

#include <chrono>

namespace Fendra::App {

// How long the headless demo lasts when the command line sets no length.
inline constexpr double HeadlessDemoSeconds = 5.0;

// Returns the process exit code. `startedAt` is when the program started, for the time it takes to
// show the first frame.
int RunWindowed(const RunOptions& options, std::chrono::steady_clock::time_point startedAt);

} // namespace Fendra::App
