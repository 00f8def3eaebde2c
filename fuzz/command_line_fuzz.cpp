// The command line: the input is its arguments, each ended by a zero byte.

#include "app/CommandLine.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments{"fendra"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            // An empty argument is kept: the bytes a, 0, 0, b give "fendra", "a", "" and "b".
            arguments.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    // The last argument may lack its closing zero byte; an empty tail adds nothing.
    if (!current.empty()) arguments.push_back(current);

    std::vector<const char*> argv;
    // These pointers borrow the strings' buffers, so the list must be complete before this loop.
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    const Fendra::App::CommandLineResult result =
        Fendra::App::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    if (!result.error) Fendra::App::ResolveRunLength(result.options, 4.5);
    return 0;
}
