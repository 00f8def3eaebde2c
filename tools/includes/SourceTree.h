#pragma once
// The C++ sources that a table's layers hold below a root, found on disk.

#include "tools/includes/EdgeTable.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Fendra::Tools {

// Paths from the root with '/' between folders, in order. A layer with no folder under the root holds
// nothing, so that a small tree can be checked against the whole table.
std::vector<std::string> SourceFilesOf(const std::filesystem::path& root, const EdgeTable& table);

} // namespace Fendra::Tools
