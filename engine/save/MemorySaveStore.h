#pragma once
// A save store that keeps everything in memory, for tests: Save() commits the pending changes and raises
// OnCommitted; nothing reaches a disk.

#include "engine/save/CachedSaveStore.h"

namespace Engine {

class MemorySaveStore final : public CachedSaveStore {
protected:
    bool WriteCommit(const SaveCommit&) override { return true; }
};

} // namespace Engine
