#pragma once
// Copies every log line into the installed trace as {"type": "log", "level": ..., "text": ...}, the
// text exactly as logged (colour tags included). It registers itself with the log for as long as it
// lives; being a sink, it also ends the log's fallback to standard output.

#include "engine/log/Debug.h"

namespace Engine {

class TraceLogSink final : public ILogSink {
public:
    TraceLogSink();
    ~TraceLogSink() override;
    TraceLogSink(const TraceLogSink&) = delete;
    TraceLogSink& operator=(const TraceLogSink&) = delete;

    void Write(LogLevel level, std::string_view text) override;
};

} // namespace Engine
