#pragma once
// A typed key-value store for the player's saved state (settings, unlocks, progress).
//
// Values are typed: a key holds an int, a float or a bool, and reading it as another type returns the
// default, never a converted value; setting a key with another type replaces it. Set and Delete are seen
// by Get and HasKey at once but reach storage only at Save(), which writes every key changed or deleted
// since the last Save in one transaction. A store is used from one thread.

#include "engine/events/Event.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// What one successful Save() wrote, each list in key order.
struct SaveCommit {
    std::vector<std::string> writtenKeys;
    std::vector<std::string> deletedKeys;
};

class ISaveStore {
public:
    ISaveStore() = default;
    virtual ~ISaveStore() = default;
    ISaveStore(const ISaveStore&) = delete;
    ISaveStore& operator=(const ISaveStore&) = delete;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue = false) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Every key present (set and not deleted) that begins with `prefix`, in key order.
    virtual std::vector<std::string> KeysWithPrefix(std::string_view prefix) const = 0;

    // Writes the pending changes in one transaction. True on success, and when nothing was pending (then
    // nothing is written). On failure keeps the changes pending for the next Save, after one error line (a
    // store that has already said it cannot write, and told the player, stays quiet while that lasts).
    virtual bool Save() = 0;

    // Raised after each successful Save() that wrote something.
    Event<const SaveCommit&> OnCommitted;

    // What the player should be told about their saves (progress cannot be saved, a damaged save was
    // restored), each message once: taking them empties the list.
    std::vector<std::string> TakePlayerNotices() { return std::exchange(_playerNotices, {}); }

protected:
    void AddPlayerNotice(std::string text) { _playerNotices.push_back(std::move(text)); }

private:
    std::vector<std::string> _playerNotices;
};

} // namespace Engine
