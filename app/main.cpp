// The fendra executable: parses the command line and runs the game, in a window unless told otherwise.

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/WindowedRun.h"
#ifdef __EMSCRIPTEN__
#include "app/BrowserRun.h"
#endif

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    // Taken before the command line is parsed, so that time measured from it includes the parsing.
    const auto startedAt = std::chrono::steady_clock::now();
    const Fendra::App::CommandLineResult parsed = Fendra::App::ParseCommandLine(argc, argv);
    if (parsed.error) {
        std::fprintf(stderr, "fendra: %s\n\n%s", parsed.error->c_str(), Fendra::App::UsageText().c_str());
#ifdef __EMSCRIPTEN__
        return Fendra::App::RefuseInBrowser(*parsed.error);
#endif
        // A bad command line prints to stderr and exits with 2, while help that was asked for goes
        // to stdout and exits with 0.
        return 2;
    }
    if (parsed.options.showHelp) {
        std::fputs(Fendra::App::UsageText().c_str(), stdout);
        return 0;
    }
#ifdef __EMSCRIPTEN__
    // The browser build ends here, so the headless option is not consulted in it.
    return Fendra::App::RunInBrowser(parsed.options);
#endif
    if (parsed.options.headless) return Fendra::App::RunHeadless(parsed.options);
    return Fendra::App::RunWindowed(parsed.options, startedAt);
}
