#pragma once
// A save store whose values live in memory in a SaveCache; a subclass only says how a commit reaches its
// storage. Save() hands the pending changes over, and marks them committed once they are written.

#include "engine/save/ISaveStore.h"
#include "engine/save/SaveCache.h"

namespace Engine {

class CachedSaveStore : public ISaveStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const final {
        return _cache.GetInt(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue = 0) const final {
        return _cache.GetFloat(key, defaultValue);
    }
    bool GetBool(std::string_view key, bool defaultValue = false) const final {
        return _cache.GetBool(key, defaultValue);
    }

    void SetInt(std::string_view key, int value) final { _cache.Set(key, value); }
    void SetFloat(std::string_view key, float value) final { _cache.Set(key, value); }
    void SetBool(std::string_view key, bool value) final { _cache.Set(key, value); }

    bool HasKey(std::string_view key) const final { return _cache.Has(key); }
    void DeleteKey(std::string_view key) final { _cache.Delete(key); }
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const final {
        return _cache.KeysWithPrefix(prefix);
    }

    bool Save() final;

protected:
    // Called by Save() before it gathers the pending changes; false (after logging why, if need be) leaves
    // them pending. A store may bring its cache up to date with its storage here.
    virtual bool ReadyToWrite() { return true; }
    // Puts the changes to storage; false (after logging why) keeps them pending for the next Save.
    virtual bool WriteCommit(const SaveCommit& commit) = 0;

    SaveCache& Cache() { return _cache; }
    const SaveCache& Cache() const { return _cache; }

private:
    SaveCache _cache;
};

} // namespace Engine
