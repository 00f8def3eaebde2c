/*
 * Passes every typed call straight to a SaveCache and writes to no storage, so Save has no failing
 * path and returns true either way.
 */
#include "platform/save/MemorySaveStore.h"

namespace Engine {

int MemorySaveStore::GetInt(std::string_view key, int defaultValue) const {
    return _cache.GetInt(key, defaultValue);
}
float MemorySaveStore::GetFloat(std::string_view key, float defaultValue) const {
    return _cache.GetFloat(key, defaultValue);
}
bool MemorySaveStore::GetBool(std::string_view key, bool defaultValue) const {
    return _cache.GetBool(key, defaultValue);
}

void MemorySaveStore::SetInt(std::string_view key, int value) {
    _cache.Set(key, value);
}
void MemorySaveStore::SetFloat(std::string_view key, float value) {
    _cache.Set(key, value);
}
void MemorySaveStore::SetBool(std::string_view key, bool value) {
    _cache.Set(key, value);
}

bool MemorySaveStore::HasKey(std::string_view key) const {
    return _cache.Has(key);
}
void MemorySaveStore::DeleteKey(std::string_view key) {
    _cache.Delete(key);
}

bool MemorySaveStore::Save() {
    if (!_cache.HasPending()) return true;
    // Copied before MarkCommitted, because listeners still need the list of keys afterwards. The
    // event comes last, so a key set by a listener stays pending for the next Save instead of
    // being marked with this commit.
    const SaveCommit commit = _cache.Pending();
    _cache.MarkCommitted();
    OnCommitted.Invoke(commit);
    return true;
}

} // namespace Engine
