/*
 * Pending is tested twice because ReadyToWrite may refresh the cache and drop changes; listeners
 * hear of a commit only once it is marked.
 */
#include "engine/save/CachedSaveStore.h"

namespace Engine {

bool CachedSaveStore::Save() {
    if (!_cache.HasPending()) return true;
    if (!ReadyToWrite()) return false;
    if (!_cache.HasPending()) return true;
    const SaveCommit commit = _cache.Pending();
    if (!WriteCommit(commit)) return false;
    _cache.MarkCommitted();
    OnCommitted.Invoke(commit);
    return true;
}

} // namespace Engine
