// Input scripts as a player or a tool might write them, or as random bytes.

#include "engine/input/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::ScriptParseResult result =
        Engine::ParseInputScript(std::string_view(reinterpret_cast<const char*>(data), size));
    if (result.error) Engine::DescribeScriptError(*result.error);
    return 0;
}
