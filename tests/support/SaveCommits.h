#pragma once
// What a save store wrote: the keys of the commits made while an action runs.

#include "engine/save/ISaveStore.h"

#include <string>
#include <utility>
#include <vector>

namespace Fendra::Testing {

// The keys of the last commit made during `action`; empty when nothing was committed.
template <class Action>
std::vector<std::string> KeysWrittenBy(Engine::ISaveStore& store, Action&& action) {
    std::vector<std::string> written;
    auto subscription = store.OnCommitted.SubscribeScoped(
        [&](const Engine::SaveCommit& commit) { written = commit.writtenKeys; });
    std::forward<Action>(action)();
    return written;
}

// The keys the next Save() writes.
inline std::vector<std::string> KeysWrittenOnSave(Engine::ISaveStore& store) {
    return KeysWrittenBy(store, [&store] { store.Save(); });
}

} // namespace Fendra::Testing
