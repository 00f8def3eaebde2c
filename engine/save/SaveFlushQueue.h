#pragma once
// Flushes of the save files to storage that finishes its writes later (a browser's IndexedDB). One
// flush runs at a time; requests made while one runs are gathered into one more, started as soon as it
// ends, so the last request is always followed by a flush that began after it. A failed flush logs one
// warning and records it in the trace; the game plays on with its saves in memory, and the next
// request tries again.

#include <functional>
#include <optional>
#include <string>

namespace Engine {

class SaveFlushQueue {
public:
    // Called when a flush has ended: no error, or what went wrong.
    using Finish = std::function<void(std::optional<std::string> error)>;
    // Starts a flush that calls its Finish once, then or later.
    using Start = std::function<void(Finish finish)>;

    // `storage` names where the files go, for the warning.
    SaveFlushQueue(std::string storage, Start start);

    // After a commit of the store, or when the page may be about to go.
    void Request();

    bool Flushing() const { return _flushing; }
    // Flushes ended, failed or not.
    int Finished() const { return _finished; }

private:
    void Begin();
    void End(const std::optional<std::string>& error);

    std::string _storage;
    Start _start;
    bool _flushing = false;
    bool _again = false;
    int _finished = 0;
};

} // namespace Engine
