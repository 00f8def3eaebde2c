#pragma once
// A folder whose files the browser keeps in IndexedDB (emscripten's IDBFS). While the page runs they
// live in memory; the stored ones are copied in once, when the folder is mounted, and Flush writes the
// folder back. Both finish later, from the browser's event loop.

#include "engine/save/SaveFlushQueue.h"

#include <filesystem>
#include <string>

namespace Engine::Backend {

class IdbfsFolder {
public:
    // Mounts the folder, made when missing, and starts copying in what IndexedDB holds for it. A copy
    // that fails logs one warning; the folder then starts as it is.
    explicit IdbfsFolder(const std::filesystem::path& folder);
    IdbfsFolder(const IdbfsFolder&) = delete;
    IdbfsFolder& operator=(const IdbfsFolder&) = delete;

    // True once the stored files are in the folder (or could not be copied in).
    bool Loaded() const { return _loaded; }
    // Why the stored files could not be copied in (a browser without IndexedDB), or empty.
    const std::string& LoadError() const { return _loadError; }
    // Writes the folder to IndexedDB; calls `finish` when done. A SaveFlushQueue's storage.
    static void Flush(SaveFlushQueue::Finish finish);

    // From the page's script, when the first copy has ended.
    void OnLoaded(const char* error);

private:
    std::filesystem::path _folder;
    bool _loaded = false;
    std::string _loadError;
};

} // namespace Engine::Backend
