#include "engine/trace/TraceLogSink.h"

#include "engine/trace/Trace.h"

namespace Engine {

TraceLogSink::TraceLogSink() { Debug::AddSink(this); }

TraceLogSink::~TraceLogSink() { Debug::RemoveSink(this); }

void TraceLogSink::Write(LogLevel level, std::string_view text) {
    Trace::Record("log", {{"level", LogLevelName(level)}, {"text", text}});
}

} // namespace Engine
