/*
 * Passes each log line from the Debug entry points through Write to the registered sinks, or to a
 * console sink when none is registered. The sink list is shared by the whole process and holds
 * plain pointers it does not own, so a sink must be removed before it dies. CaptureLogSink does
 * this itself by registering in its constructor and unregistering in its destructor, which also
 * silences the console fallback while it lives.
 */
#include "engine/log/Debug.h"

#include <algorithm>
#include <cstdio>

namespace Engine {
namespace {

// Built on first use, so code running during static initialization can already log or add sinks.
std::vector<ILogSink*>& Sinks() {
    static std::vector<ILogSink*> sinks;
    return sinks;
}

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::Write(LogLevel level, std::string_view text) {
    auto& sinks = Sinks();
    if (sinks.empty()) {
        static ConsoleLogSink fallback;
        fallback.Write(level, text);
        return;
    }
    // A sink may register or remove sinks while it writes; walk a snapshot.
    const std::vector<ILogSink*> snapshot = sinks;
    for (ILogSink* sink : snapshot) sink->Write(level, text);
}

void Debug::AddSink(ILogSink* sink) {
    auto& sinks = Sinks();
    if (std::find(sinks.begin(), sinks.end(), sink) == sinks.end()) sinks.push_back(sink);
}

void Debug::RemoveSink(ILogSink* sink) { std::erase(Sinks(), sink); }

CaptureLogSink::CaptureLogSink() { Debug::AddSink(this); }
CaptureLogSink::~CaptureLogSink() { Debug::RemoveSink(this); }

void CaptureLogSink::Write(LogLevel level, std::string_view text) {
    _lines.push_back({level, std::string(text)});
}

// Matches a whole line exactly; a part of one is not found.
bool CaptureLogSink::Contains(std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& line) { return line.text == text; });
}

size_t CaptureLogSink::Count(LogLevel level) const {
    return static_cast<size_t>(std::count_if(_lines.begin(), _lines.end(),
                                             [&](const LogLine& line) { return line.level == level; }));
}

void ConsoleLogSink::Write(LogLevel level, std::string_view text) {
    std::FILE* stream = level == LogLevel::Info ? stdout : stderr;
    if (level == LogLevel::Info) {
        // The precision bounds the read, since a string_view need not end in a null character.
        std::fprintf(stream, "%.*s\n", static_cast<int>(text.size()), text.data());
    } else {
        std::fprintf(stream, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    }
    // Flushed per line because BreakContract may abort right after logging, and an abort need not
    // write out buffered text.
    std::fflush(stream);
}

} // namespace Engine
