#pragma once
// The game in a web page: the browser's frame callback steps the window loop, saves live in
// IndexedDB, and a hidden page counts as the game losing focus.

#include "app/CommandLine.h"

#include <string>

namespace Fendra::App {

// Sets the run going and returns at once with the exit code of main(); the page then runs the game
// one frame per animation frame. Saves are read from IndexedDB before the game starts.
int RunInBrowser(const RunOptions& options);

// A command line the game refuses: the page says so in place of the game. Returns main()'s exit code.
int RefuseInBrowser(const std::string& reason);

} // namespace Fendra::App
