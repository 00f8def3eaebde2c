#include "engine/assets/JsonFile.h"

#include "engine/log/Debug.h"

#include <fstream>
#include <iterator>
#include <string>

namespace Engine {

bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Debug::LogError(file.string() + ": cannot open the file");
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) {
        Debug::LogError(file.string() + ": cannot read the file");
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
