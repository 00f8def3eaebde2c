/*
 * Runs one flush at a time through _start, folding requests made meanwhile into a single
 * follow-up.
 */
#include "engine/save/SaveFlushQueue.h"

#include "engine/log/Debug.h"
#include "engine/trace/TraceKinds.h"

#include <utility>

namespace Engine {

SaveFlushQueue::SaveFlushQueue(std::string storage, Start start)
    : _storage(std::move(storage)), _start(std::move(start)) {}

void SaveFlushQueue::Request() {
    if (_flushing) {
        _again = true;
        return;
    }
    Begin();
}

void SaveFlushQueue::Begin() {
    // Both flags are set before _start, which may finish at once and run End inside this call. The
    // callback holds this, so the queue must outlive the flush.
    _flushing = true;
    _again = false;
    _start([this](std::optional<std::string> error) { End(error); });
}

void SaveFlushQueue::End(const std::optional<std::string>& error) {
    _flushing = false;
    ++_finished;
    TraceKinds::SaveFlush(!error, error.value_or(""));
    if (error)
        Debug::LogWarning("Could not flush saves to " + _storage + " (" + *error +
                          "); playing on with them in memory");
    if (_again) Begin();
}

} // namespace Engine
