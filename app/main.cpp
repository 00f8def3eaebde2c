// The fendra executable: parses the command line and runs the game.

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"

#include <cstdio>

int main(int argc, char** argv) {
    const Fendra::App::CommandLineResult parsed = Fendra::App::ParseCommandLine(argc, argv);
    if (parsed.error) {
        std::fprintf(stderr, "fendra: %s\n\n%s", parsed.error->c_str(), Fendra::App::UsageText().c_str());
        return 2;
    }
    if (parsed.options.showHelp) {
        std::fputs(Fendra::App::UsageText().c_str(), stdout);
        return 0;
    }
    if (!parsed.options.headless) {
        std::fputs("This build has no window backend yet; running headless.\n", stdout);
    }
    return Fendra::App::RunHeadless(parsed.options);
}
