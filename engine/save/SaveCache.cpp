/*
 * Keeps one vector of entries sorted by key, each pairing the current value with what storage
 * holds, and a set of keys whose changes await a commit. Set and Delete alter the current side and
 * note the key; MarkCommitted copies current over stored and empties the set. An entry without a
 * value is a deletion storage has not seen yet, so finding an entry does not mean the key is
 * present. Rebase compares the stored sides to learn which keys storage changed meanwhile.
 */
#include "engine/save/SaveCache.h"

#include "engine/core/BitCast.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Engine {
namespace {

template <class T>
T GetAs(const SaveValue* value, T defaultValue) {
    if (value == nullptr) return defaultValue;
    const T* typed = std::get_if<T>(value);
    return typed != nullptr ? *typed : defaultValue;
}

// Floats compare by bits, so that 0 and -0 differ and a NaN equals itself.
bool SameValue(const SaveValue& a, const SaveValue& b) {
    // The types must agree before the floats are compared: std::get<float>(b) throws when b holds
    // another type.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        return BitCast<std::uint32_t>(*fa) == BitCast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

bool SameStored(const std::optional<SaveValue>& a, const std::optional<SaveValue>& b) {
    return a.has_value() == b.has_value() && (!a || SameValue(*a, *b));
}

// A template so that the const and non-const LowerBound share one search; it relies on the entries
// being sorted by key.
template <class Entries>
auto LowerBoundIn(Entries& entries, std::string_view key) {
    return std::lower_bound(entries.begin(), entries.end(), key,
                            [](const auto& entry, std::string_view wanted) { return entry.key < wanted; });
}

} // namespace

SaveCache::Entries::iterator SaveCache::LowerBound(std::string_view key) {
    return LowerBoundIn(_values, key);
}

SaveCache::Entries::const_iterator SaveCache::LowerBound(std::string_view key) const {
    return LowerBoundIn(_values, key);
}

SaveCache::Entries::iterator SaveCache::FindEntry(std::string_view key) {
    const auto it = LowerBound(key);
    return it != _values.end() && it->key == key ? it : _values.end();
}

SaveCache::Entries::const_iterator SaveCache::FindEntry(std::string_view key) const {
    const auto it = LowerBound(key);
    return it != _values.end() && it->key == key ? it : _values.end();
}

// The pointer reaches into _values, so it lasts only until entries are next added or removed.
const SaveValue* SaveCache::Find(std::string_view key) const {
    const auto it = FindEntry(key);
    return it != _values.end() && it->value ? &*it->value : nullptr;
}

int SaveCache::GetInt(std::string_view key, int defaultValue) const { return GetAs(Find(key), defaultValue); }
float SaveCache::GetFloat(std::string_view key, float defaultValue) const {
    return GetAs(Find(key), defaultValue);
}
bool SaveCache::GetBool(std::string_view key, bool defaultValue) const {
    return GetAs(Find(key), defaultValue);
}

std::vector<std::string> SaveCache::KeysWithPrefix(std::string_view prefix) const {
    std::vector<std::string> keys;
    // Keys sharing a prefix lie side by side and none sorts before the prefix itself, so the walk
    // ends at the first mismatch. An empty prefix matches every key.
    for (auto it = LowerBound(prefix); it != _values.end() && it->key.starts_with(prefix); ++it) {
        if (it->value) keys.push_back(it->key);
    }
    return keys;
}

void SaveCache::Set(std::string_view key, SaveValue value) {
    auto it = LowerBound(key);
    if (it == _values.end() || it->key != key) {
        it = _values.insert(it, Entry{std::string(key), std::nullopt, std::nullopt});
    } else if (it->value && SameValue(*it->value, value)) {
        return;
    }
    // The stored side is not consulted: a key stored as 5, set to 6 and then back to 5, stays
    // pending and is written again.
    it->value = value;
    if (!_pending.contains(key)) _pending.insert(it->key);
}

void SaveCache::Delete(std::string_view key) {
    const auto it = FindEntry(key);
    if (it == _values.end() || !it->value) return;
    // The entry stays, without a value, so that Pending reports the deletion; MarkCommitted
    // removes it later.
    if (it->stored) {
        it->value.reset();
        if (!_pending.contains(key)) _pending.insert(it->key);
    } else {
        // Never stored: forgetting it is enough.
        if (const auto pending = _pending.find(key); pending != _pending.end()) _pending.erase(pending);
        _values.erase(it);
    }
}

void SaveCache::Load(std::string key, SaveValue value) {
    // Strictly less, so a repeat of the last key takes the slower path and overwrites its entry
    // instead of adding a second.
    if (_values.empty() || _values.back().key < key) {
        _values.push_back(Entry{std::move(key), value, value});
        return;
    }
    auto it = LowerBound(key);
    if (it == _values.end() || it->key != key) it = _values.insert(it, Entry{std::move(key), {}, {}});
    it->value = value;
    it->stored = value;
}

void SaveCache::Rewrite(std::string_view key) {
    const auto it = FindEntry(key);
    if (it != _values.end() && it->value && !_pending.contains(key)) _pending.insert(it->key);
}

bool SaveCache::HasStored() const {
    return std::any_of(_values.begin(), _values.end(),
                       [](const Entry& entry) { return entry.stored.has_value(); });
}

void SaveCache::ForgetStored() {
    // Emptied first because the loop adds back only present keys; a deleted key left here would
    // still be reported by Pending.
    _pending.clear();
    std::erase_if(_values, [](const Entry& entry) { return !entry.value; });
    for (Entry& entry : _values) {
        entry.stored.reset();
        _pending.insert(entry.key);
    }
}

SaveCommit SaveCache::Pending() const {
    SaveCommit commit;
    for (const std::string& key : _pending) {
        if (Find(key) != nullptr) {
            commit.writtenKeys.push_back(key);
        } else {
            commit.deletedKeys.push_back(key);
        }
    }
    return commit;
}

// Works on the pending set as it stands now, so nothing may change between Pending() and this
// call, or the change would count as stored without being written.
void SaveCache::MarkCommitted() {
    for (const std::string& key : _pending) {
        const auto it = FindEntry(key);
        if (it != _values.end() && it->value) it->stored = it->value;
    }
    // Only a pending deletion leaves an entry without a value, and every one of them is now done.
    std::erase_if(_values, [](const Entry& entry) { return !entry.value; });
    _pending.clear();
}

// With 5 stored at load and 7 pending, storage now holding 6 gives 6 and reports the key as
// dropped; storage still holding 5 leaves 7 pending.
std::vector<std::string> SaveCache::Rebase(const SaveCache& storage) {
    std::vector<std::string> dropped;
    Entries merged;
    merged.reserve(std::max(_values.size(), storage._values.size()));
    // Both sides are in key order: one walk over the two sees every key of either once, in order.
    auto mine = _values.begin();
    auto theirs = storage._values.begin();
    while (mine != _values.end() || theirs != storage._values.end()) {
        // Equal keys set both flags, so both sides advance together. Both flags and the storage
        // value are worked out before the entry, key included, is moved from.
        const bool fromMine =
            theirs == storage._values.end() || (mine != _values.end() && mine->key <= theirs->key);
        const bool fromTheirs =
            mine == _values.end() || (theirs != storage._values.end() && theirs->key <= mine->key);
        const std::optional<SaveValue> now = fromTheirs ? theirs->value : std::nullopt;
        Entry entry = fromMine ? std::move(*mine) : Entry{theirs->key, std::nullopt, std::nullopt};
        if (fromMine) ++mine;
        if (fromTheirs) ++theirs;
        // A key set here and unknown to storage is empty on both stored sides, so it passes
        // untouched and stays pending.
        if (!fromMine || !SameStored(entry.stored, now)) {
            if (const auto pending = _pending.find(entry.key); pending != _pending.end()) {
                _pending.erase(pending);
                dropped.push_back(entry.key);
            }
            // Storage no longer has the key, so its entry is left out of the merged list.
            if (!now) continue;
            entry.value = now;
            entry.stored = now;
        }
        merged.push_back(std::move(entry));
    }
    _values = std::move(merged);
    return dropped;
}

} // namespace Engine
