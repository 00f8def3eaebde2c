#pragma once
// A save store that keeps everything in memory, for tests: Save() commits the pending changes and raises
// OnCommitted; nothing reaches a disk.

#include "platform/save/ISaveStore.h"
#include "platform/save/SaveCache.h"

namespace Engine {

class MemorySaveStore final : public ISaveStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    bool GetBool(std::string_view key, bool defaultValue = false) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetBool(std::string_view key, bool value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;

    bool Save() override;

private:
    SaveCache _cache;
};

} // namespace Engine
