/*
 * Passes each log line on to the Log trace kind, which writes nothing while no writer is
 * installed.
 */
#include "engine/trace/TraceLogSink.h"

#include "engine/trace/TraceKinds.h"

namespace Engine {

TraceLogSink::TraceLogSink() { Debug::AddSink(this); }

TraceLogSink::~TraceLogSink() { Debug::RemoveSink(this); }

void TraceLogSink::Write(LogLevel level, std::string_view text) {
    TraceKinds::Log(LogLevelName(level), text);
}

} // namespace Engine
