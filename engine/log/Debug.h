#pragma once
// The engine log. Lines keep their exact text (rich-text colour tags included); every line goes to
// each registered sink in registration order. With no sink registered, lines go to standard output.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static void AddSink(ILogSink* sink);
    static void RemoveSink(ILogSink* sink);
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// Keeps every line written while it lives; tests read them back.
class CaptureLogSink final : public ILogSink {
public:
    CaptureLogSink();
    ~CaptureLogSink() override;
    CaptureLogSink(const CaptureLogSink&) = delete;
    CaptureLogSink& operator=(const CaptureLogSink&) = delete;

    void Write(LogLevel level, std::string_view text) override;

    const std::vector<LogLine>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<LogLine> _lines;
};

// Writes lines to standard output (info) and standard error (warnings, errors), with a level prefix.
class ConsoleLogSink final : public ILogSink {
public:
    void Write(LogLevel level, std::string_view text) override;
};

} // namespace Engine
