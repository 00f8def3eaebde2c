#pragma once
// Reads a whole JSON file for loaders that keep their own formats (controllers, graphs) but want the
// same error reporting as data assets. Only those loaders include this header and pay for json.hpp.

#include <filesystem>
#include <nlohmann/json.hpp>

namespace Engine {

// Returns false after logging one error line naming the file and, for a syntax error, where it is.
bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out);

} // namespace Engine
