#pragma once
// Reads the table of allowed include edges from its text form:
//
//     [layers]                    # the layers, by their paths from the root
//     engine/backend -> engine    # files of engine/backend may include files of engine
//     [engine]                    # the folders of one layer, by their paths inside it
//     tween -> core routines      # engine/tween may include engine/core and engine/routines
//     runtime -> *                # engine/runtime may include every folder of the engine
//
// `#` starts a comment. [layers] comes first, and every layer or folder a line names has its own line.

#include "tools/includes/EdgeTable.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Fendra::Tools {

// Its text reads "file:line: what is wrong".
class EdgeTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws EdgeTableError at the first mistake; `fileName` is what the error calls the text.
EdgeTable ParseEdgeTable(std::string_view text, const std::string& fileName);
EdgeTable ReadEdgeTable(const std::filesystem::path& file);

} // namespace Fendra::Tools
