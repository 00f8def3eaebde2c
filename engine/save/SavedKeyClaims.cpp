/*
 * Finds saved keys that look like renamed ones. Claim records each key and queues those the store
 * lacks; Check empties the queue and searches the store for unclaimed keys of the same shape.
 * Claims outlast the check, so a key is queued only once.
 */
#include "engine/save/SavedKeyClaims.h"

#include "engine/log/Debug.h"
#include "engine/save/ISaveStore.h"

#include <utility>

namespace Engine {
namespace {

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

void SavedKeyClaims::Claim(std::string_view source, const SavedKeyShape& shape, const ISaveStore& store) {
    std::string key = shape.Key();
    if (_claims.contains(key)) return;
    const bool held = store.HasKey(key);
    _claims.emplace(key, Claimed{std::string(source), shape});
    if (!held) _unchecked.push_back(std::move(key));
}

void SavedKeyClaims::Check(const ISaveStore& store) {
    // The queue is emptied before the loop, so HasUnchecked turns false and no key is judged
    // twice.
    for (const std::string& key : std::exchange(_unchecked, {})) {
        const Claimed& claimed = _claims.find(key)->second;
        const SavedKeyShape& shape = claimed.shape;
        std::string orphans;
        for (const std::string& stored : store.KeysWithPrefix(shape.prefix)) {
            // With prefix "ab" and suffix "bc", "abc" matches both ends but is too short to hold
            // both.
            if (stored.size() < shape.prefix.size() + shape.suffix.size() ||
                !EndsWith(stored, shape.suffix) || _claims.contains(stored))
                continue;
            orphans += (orphans.empty() ? "\"" : ", \"") + stored + "\"";
        }
        if (orphans.empty()) continue;
        Debug::LogWarning(claimed.source + ": saved key \"" + key + "\" is new; the save holds " + orphans +
                          ", which no asset reads. Was its identifier renamed? The old value stays saved "
                          "under its old key");
    }
}

} // namespace Engine
