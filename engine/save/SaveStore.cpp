/*
 * Forwards each call to whatever Store() returns, asking for it afresh every time and keeping no
 * state here, so typing, defaults and pending changes are that store's concern.
 */
#include "engine/save/SaveStore.h"

#include "engine/save/ISaveStore.h"

namespace Engine {

int SaveStore::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float SaveStore::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
bool SaveStore::GetBool(std::string_view key, bool defaultValue) {
    return Store().GetBool(key, defaultValue);
}
void SaveStore::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void SaveStore::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void SaveStore::SetBool(std::string_view key, bool value) { Store().SetBool(key, value); }
bool SaveStore::HasKey(std::string_view key) { return Store().HasKey(key); }
void SaveStore::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
// False means the changes were not written and stay pending, so a later call can try again.
bool SaveStore::Save() { return Store().Save(); }

} // namespace Engine
