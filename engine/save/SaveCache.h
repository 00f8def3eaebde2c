#pragma once
// The in-memory side shared by the save stores: the current typed values, and which keys changed since
// the last commit. A store reads and writes here, and at Save() puts Pending() to its storage, then calls
// MarkCommitted().

#include "engine/save/ISaveStore.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

using SaveValue = std::variant<int, float, bool>;

class SaveCache {
public:
    const SaveValue* Find(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // The present keys that begin with `prefix`, in key order.
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;

    // Setting a key to the value (and type) it already holds changes nothing and leaves nothing pending.
    void Set(std::string_view key, SaveValue value);
    void Delete(std::string_view key);

    // Puts a value read from storage: present, already stored, not pending. Storage hands its rows over
    // in key order, which puts each at the end in constant time.
    void Load(std::string key, SaveValue value);

    // Writes a stored key again at the next commit, as it is (storage holds it in an older form).
    void Rewrite(std::string_view key);

    bool Empty() const { return _values.empty(); }
    // Whether any value is in storage.
    bool HasStored() const;
    // Storage lost everything: every present value is written again at the next commit, and deletions
    // have nothing left to delete.
    void ForgetStored();

    bool HasPending() const { return !_pending.empty(); }
    // The keys to write (present) and to delete (stored, now absent), each in key order.
    SaveCommit Pending() const;
    // The pending changes are now in storage.
    void MarkCommitted();

    // Takes in what storage holds now (a cache of loaded values only), read later than this one was: a
    // key storage changed meanwhile takes storage's value, and a pending change of it is dropped rather
    // than written over a newer value. Returns the keys whose changes were dropped.
    std::vector<std::string> Rebase(const SaveCache& storage);

private:
    struct Entry {
        std::string key;
        std::optional<SaveValue> value;  // empty: deleted, still in storage until the next commit
        std::optional<SaveValue> stored; // what storage holds for the key, empty when nothing
    };
    using Entries = std::vector<Entry>;

    // The first entry whose key is not less than `key`.
    Entries::iterator LowerBound(std::string_view key);
    Entries::const_iterator LowerBound(std::string_view key) const;
    Entries::iterator FindEntry(std::string_view key);
    Entries::const_iterator FindEntry(std::string_view key) const;

    // Sorted by key: a store holds tens to thousands of keys, read far more often than added, and
    // opening one appends every key in order, so one block beats a node for each.
    Entries _values;
    std::set<std::string, std::less<>> _pending;
};

} // namespace Engine
