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
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        return BitCast<std::uint32_t>(*fa) == BitCast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

} // namespace

const SaveValue* SaveCache::Find(std::string_view key) const {
    const auto it = _values.find(key);
    return it != _values.end() && it->second.value ? &*it->second.value : nullptr;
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
    for (auto it = _values.lower_bound(prefix); it != _values.end() && it->first.starts_with(prefix); ++it) {
        if (it->second.value) keys.push_back(it->first);
    }
    return keys;
}

void SaveCache::Set(std::string_view key, SaveValue value) {
    auto it = _values.find(key);
    if (it == _values.end()) {
        it = _values.emplace(std::string(key), Entry{}).first;
    } else if (it->second.value && SameValue(*it->second.value, value)) {
        return;
    }
    it->second.value = value;
    if (!_pending.contains(key)) _pending.insert(it->first);
}

void SaveCache::Delete(std::string_view key) {
    const auto it = _values.find(key);
    if (it == _values.end() || !it->second.value) return;
    if (it->second.stored) {
        it->second.value.reset();
        if (!_pending.contains(key)) _pending.insert(it->first);
    } else {
        // Never stored: forgetting it is enough.
        if (const auto pending = _pending.find(key); pending != _pending.end()) _pending.erase(pending);
        _values.erase(it);
    }
}

void SaveCache::Load(std::string key, SaveValue value) {
    // Storage hands its rows over in key order, so the end is where each one goes.
    Entry& entry = _values.try_emplace(_values.end(), std::move(key))->second;
    entry.value = value;
    entry.stored = value;
}

void SaveCache::Rewrite(std::string_view key) {
    const auto it = _values.find(key);
    if (it != _values.end() && it->second.value && !_pending.contains(key)) _pending.insert(it->first);
}

bool SaveCache::HasStored() const {
    return std::any_of(_values.begin(), _values.end(),
                       [](const auto& entry) { return entry.second.stored.has_value(); });
}

void SaveCache::ForgetStored() {
    _pending.clear();
    for (auto it = _values.begin(); it != _values.end();) {
        if (!it->second.value) {
            it = _values.erase(it);
            continue;
        }
        it->second.stored.reset();
        _pending.insert(it->first);
        ++it;
    }
}

SaveCommit SaveCache::Pending() const {
    SaveCommit commit;
    for (const std::string& key : _pending) {
        const auto it = _values.find(key);
        if (it != _values.end() && it->second.value) {
            commit.writtenKeys.push_back(key);
        } else {
            commit.deletedKeys.push_back(key);
        }
    }
    return commit;
}

void SaveCache::MarkCommitted() {
    for (const std::string& key : _pending) {
        const auto it = _values.find(key);
        if (it == _values.end()) continue;
        if (it->second.value) {
            it->second.stored = it->second.value;
        } else {
            _values.erase(it);
        }
    }
    _pending.clear();
}

std::vector<std::string> SaveCache::Rebase(const SaveCache& storage) {
    const auto same = [](const std::optional<SaveValue>& a, const std::optional<SaveValue>& b) {
        return a.has_value() == b.has_value() && (!a || SameValue(*a, *b));
    };
    std::set<std::string, std::less<>> keys;
    for (const auto& [key, entry] : _values) keys.insert(key);
    for (const auto& [key, entry] : storage._values) keys.insert(key);

    std::vector<std::string> dropped;
    for (const std::string& key : keys) {
        const SaveValue* found = storage.Find(key);
        const std::optional<SaveValue> now = found ? std::optional<SaveValue>(*found) : std::nullopt;
        auto it = _values.find(key);
        if (it != _values.end() && same(it->second.stored, now)) continue;
        if (const auto pending = _pending.find(key); pending != _pending.end()) {
            _pending.erase(pending);
            dropped.push_back(key);
        }
        if (!now) {
            _values.erase(it);
            continue;
        }
        if (it == _values.end()) it = _values.emplace(key, Entry{}).first;
        it->second.value = now;
        it->second.stored = now;
    }
    return dropped;
}

} // namespace Engine
