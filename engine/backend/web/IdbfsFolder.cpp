#include "engine/backend/web/IdbfsFolder.h"

#include "engine/log/Debug.h"

#include <emscripten.h>
#include <memory>
#include <string>

namespace {

// clang-format off (the scripts are JavaScript, which it would take apart as C++)
// Each calls back into the functions below with the error's text, or null when all went well.
EM_JS(void, fendra_idbfs_mount, (const char* path, void* folder), {
    const mountPoint = UTF8ToString(path);
    FS.mkdirTree(mountPoint);
    FS.mount(IDBFS, {}, mountPoint);
    FS.syncfs(
        true, function(error) {
            const text = error ? allocateUTF8((error.message || String(error)) + "") : 0;
            _fendra_idbfs_loaded(folder, text);
            if (text) _free(text);
        });
});

EM_JS(void, fendra_idbfs_flush, (void* finish), {
    FS.syncfs(
        false, function(error) {
            const text = error ? allocateUTF8((error.message || String(error)) + "") : 0;
            _fendra_idbfs_flushed(finish, text);
            if (text) _free(text);
        });
});

// clang-format on

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void fendra_idbfs_loaded(void* folder, const char* error) {
    static_cast<Engine::Backend::IdbfsFolder*>(folder)->OnLoaded(error);
}

EMSCRIPTEN_KEEPALIVE void fendra_idbfs_flushed(void* finish, const char* error) {
    const std::unique_ptr<Engine::SaveFlushQueue::Finish> done(
        static_cast<Engine::SaveFlushQueue::Finish*>(finish));
    (*done)(error ? std::optional<std::string>(error) : std::nullopt);
}
}

namespace Engine::Backend {

IdbfsFolder::IdbfsFolder(const std::filesystem::path& folder) : _folder(folder) {
    fendra_idbfs_mount(_folder.c_str(), this);
}

void IdbfsFolder::OnLoaded(const char* error) {
    if (error)
        Debug::LogWarning("Could not read the saves kept in IndexedDB for " + _folder.string() + " (" +
                          error + "); starting from what the folder holds");
    _loaded = true;
}

void IdbfsFolder::Flush(SaveFlushQueue::Finish finish) {
    fendra_idbfs_flush(new SaveFlushQueue::Finish(std::move(finish)));
}

} // namespace Engine::Backend
