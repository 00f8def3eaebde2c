#include "engine/assets/JsonFile.h"

#include "engine/log/Debug.h"

#include <fstream>
#include <ios>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Why a path that exists cannot be read as a file; empty for a regular file (or one that is missing,
// which opening then reports).
std::string NotAFile(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error || status.type() == fs::file_type::not_found || fs::is_regular_file(status)) return {};
    if (fs::is_directory(status)) return "is a folder, not a file";
    if (fs::is_fifo(status)) return "is a pipe, not a file";
    if (fs::is_character_file(status) || fs::is_block_file(status)) return "is a device, not a file";
    return "is not a regular file";
}

// Reads at most one byte past the limit, which is enough to know the file is too long: files under
// /proc and the like report no size of their own.
bool ReadBounded(std::ifstream& stream, std::string& text) {
    text.resize(JsonFileSizeLimit + 1);
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(stream.gcount()));
    return !stream.bad();
}

} // namespace

bool ReadJsonFile(const fs::path& file, nlohmann::json& out) {
    if (const std::string reason = NotAFile(file); !reason.empty()) {
        Debug::LogError(file.string() + ": " + reason);
        return false;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Debug::LogError(file.string() + ": cannot open the file");
        return false;
    }
    std::string text;
    bool read = false;
    try {
        read = ReadBounded(stream, text);
    } catch (const std::ios_base::failure&) {
        // libstdc++ throws from a read that fails below the stream (EISDIR, EIO) even without exceptions set.
    }
    if (!read) {
        Debug::LogError(file.string() + ": cannot read the file");
        return false;
    }
    if (text.size() > JsonFileSizeLimit) {
        Debug::LogError(file.string() + ": longer than " + std::to_string(JsonFileSizeLimit) +
                        " bytes, too long for a JSON file of the game");
        return false;
    }
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // A syntax error, or a number too large for a double (out_of_range.406). Drop the library's
        // "[json.exception.parse_error.101] " tag; the rest carries the place or the number.
        std::string_view detail = error.what();
        if (const auto tagEnd = detail.find("] "); tagEnd != std::string_view::npos) {
            detail.remove_prefix(tagEnd + 2);
        }
        Debug::LogError(file.string() + ": " + std::string(detail));
        return false;
    }
    return true;
}

} // namespace Engine
