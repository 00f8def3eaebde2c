#pragma once
// The running runtime's save store, for game code: SaveStore::GetInt("CurrentLevel", 1).

#include "engine/EngineFwd.h"

#include <string_view>

namespace Engine {

class SaveStore {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static bool Save();
    static ISaveStore& Store();
    // Where an asset reads its saved value: its key, built from `shape`, is the asset's (SavedKeyClaims.h).
    // `source` names the asset, by its file.
    static void ClaimKey(std::string_view source, const SavedKeyShape& shape);
};

} // namespace Engine
