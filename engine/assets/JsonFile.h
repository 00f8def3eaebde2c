#pragma once
// Reads a whole JSON file for loaders that keep their own formats (controllers, graphs) but want the
// same error reporting as data assets. Only those loaders include this header; they include json.hpp
// themselves.

#include <cstddef>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace Engine {

// The game's own JSON files are a few kilobytes; anything this large is not one of them, and reading
// it whole would only cost memory.
inline constexpr std::size_t JsonFileSizeLimit = 4 * 1024 * 1024;

// Returns false after logging one error line naming the file and, for a syntax error, where it is.
// Only regular files are read: a folder, a device or a pipe is refused by what it is, and so is a
// file longer than JsonFileSizeLimit bytes, without reading past the limit.
bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out);

} // namespace Engine
