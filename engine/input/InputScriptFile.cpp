// Reading an input script from a file, a pipe or whatever else a path names, without waiting forever
// or reading without end.

#include "engine/input/InputScript.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& file) { return "'" + file.string() + "'"; }

ScriptParseResult Refused(std::string message) { return {{}, ScriptError{0, std::move(message)}}; }

bool UnderProc(const fs::path& file) {
    std::error_code error;
    const fs::path real = fs::weakly_canonical(fs::absolute(file, error), error);
    if (error) return false;
    const auto first = std::next(real.begin());
    return first != real.end() && *first == "proc";
}

// Reads up to one byte past the limit: enough to tell the script is too large.
std::string ReadBounded(std::istream& stream) {
    std::string text(LargestScriptBytes + 1, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(stream.gcount()));
    return text;
}

// A pipe opened without waiting for a writer reads as ended at once when it has none (nothing to
// read, nobody to write more), and as "try again" while a writer has yet to write.
std::optional<std::string> ReadPipe(const fs::path& file, std::string& error) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        error = "cannot open input script " + Quoted(file);
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) {
        ::close(fd);
        error = "input script " + Quoted(file) + " is a pipe that no program writes to";
        return std::nullopt;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    for (; text.size() <= LargestScriptBytes; count = ::read(fd, buffer, sizeof buffer)) {
        if (count > 0) {
            text.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
            break;
        }
    }
    ::close(fd);
    return text;
}

} // namespace

ScriptParseResult LoadInputScript(const fs::path& file) {
    std::error_code ignored;
    const fs::file_status status = fs::status(file, ignored);
    if (fs::is_directory(status)) return Refused("input script " + Quoted(file) + " is a folder, not a file");
    std::string text;
    if (fs::is_fifo(status)) {
        std::string error;
        std::optional<std::string> piped = ReadPipe(file, error);
        if (!piped) return Refused(error);
        text = std::move(*piped);
    } else {
        if (UnderProc(file)) {
            return Refused("input script " + Quoted(file) +
                           " is under /proc, made up by the system as it is read, not a script");
        }
        std::ifstream stream(file, std::ios::binary);
        if (!stream) return Refused("cannot open input script " + Quoted(file));
        text = ReadBounded(stream);
    }
    if (text.size() > LargestScriptBytes) {
        return Refused("input script " + Quoted(file) + " is larger than " +
                       std::to_string(LargestScriptBytes >> 20) + " MB");
    }
    return ParseInputScript(text);
}

} // namespace Engine
