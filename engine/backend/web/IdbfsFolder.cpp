#include "engine/backend/web/IdbfsFolder.h"

#include "engine/log/Debug.h"

#include <emscripten.h>
#include <memory>
#include <string>

namespace {

// clang-format off (the scripts are JavaScript, which it would take apart as C++)
// Each calls back into the functions below with the error's text, or null when all went well.
//
// IDBFS misses two ways a write can end. A transaction the browser aborts, as it does when the quota is
// full, ends with neither an error nor completion, so every transaction it makes is watched for an
// abort too. And a connection the browser closes, as "clear site data" does, stays in its cache and
// fails every later write; a closed or failed connection is dropped from the cache, so that the next
// write opens the database again (made afresh when it was deleted) and writes every file. A browser
// without IndexedDB (some private windows) keeps the folder in memory only.
EM_JS(void, fendra_idbfs_mount, (const char* path, void* folder), {
    if (!IDBFS.fendraWatching) {
        IDBFS.fendraWatching = true;
        const getDB = IDBFS.getDB;
        IDBFS.getDB = function(name, callback) {
            getDB(
                name, function(error, db) {
                    if (db && !db.fendraWatched) {
                        db.fendraWatched = true;
                        const transaction = db.transaction;
                        db.transaction = function() {
                            const made = transaction.apply(db, arguments);
                            made.addEventListener(
                                "abort", function() {
                                    if (Module.fendraIdbfsAborted)
                                        Module.fendraIdbfsAborted(made.error ||
                                                                  new Error("the browser aborted the write"));
                                });
                            return made;
                        };
                        db.addEventListener(
                            "close", function() {
                                if (IDBFS.dbs[name] == db) delete IDBFS.dbs[name];
                            });
                    }
                    callback(error, db);
                });
        };
    }
    const mountPoint = UTF8ToString(path);
    FS.mkdirTree(mountPoint);
    if (typeof indexedDB == "undefined") {
        const text = allocateUTF8("this browser offers no IndexedDB");
        _fendra_idbfs_loaded(folder, text);
        _free(text);
        return;
    }
    FS.mount(IDBFS, {}, mountPoint);
    FS.syncfs(
        true, function(error) {
            const text = error ? allocateUTF8((error.message || String(error)) + "") : 0;
            _fendra_idbfs_loaded(folder, text);
            if (text) _free(text);
        });
});

EM_JS(void, fendra_idbfs_flush, (void* finish), {
    let ended = false;
    const end = function(error) {
        if (ended) return;
        ended = true;
        if (Module.fendraIdbfsAborted == end) delete Module.fendraIdbfsAborted;
        if (error) {
            Object.keys(IDBFS.dbs).forEach(function(name) {
                try {
                    IDBFS.dbs[name].close();
                } catch (closing) {
                }
                delete IDBFS.dbs[name];
            });
        }
        const text =
            error ? allocateUTF8((error.name ? error.name + ": " : "") + (error.message || String(error)))
                  : 0;
        _fendra_idbfs_flushed(finish, text);
        if (text) _free(text);
    };
    Module.fendraIdbfsAborted = end;
    FS.syncfs(false, end);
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
    if (error) {
        _loadError = error;
        Debug::LogWarning("Could not read the saves kept in IndexedDB for " + _folder.string() + " (" +
                          error + "); starting from what the folder holds");
    }
    _loaded = true;
}

void IdbfsFolder::Flush(SaveFlushQueue::Finish finish) {
    fendra_idbfs_flush(new SaveFlushQueue::Finish(std::move(finish)));
}

} // namespace Engine::Backend
