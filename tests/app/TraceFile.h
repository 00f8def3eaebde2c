#pragma once
// Reads the JSON-lines trace a run wrote: its lines of one `type`, or every line for an empty type. A
// line that is not JSON fails the reading test, unless the run was killed (`killed`), which may leave
// its last line half written: such lines are then passed over.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Fendra::Testing {

inline std::vector<nlohmann::json> ReadTraceFile(const std::filesystem::path& file,
                                                 const std::string& type = "", bool killed = false) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) {
        nlohmann::json line = nlohmann::json::parse(text, nullptr, !killed);
        if (!line.is_discarded() && (type.empty() || line["type"] == type)) lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace Fendra::Testing
