#include "framework/modules/levels/LevelsManager.h"

#include "engine/save/SaveStore.h"
#include "framework/shared/SaturateToInt.h"
#include "framework/shared/StoredInRange.h"

#include <cstdint>
#include <limits>

namespace Vantor::Modules::LevelsSystem {
namespace {

// A stored index is whatever the store holds, so the step past it must not overflow.
int Following(int index) { return Shared::SaturateToInt(std::int64_t{index} + 1); }

} // namespace

int LevelsManager::NextLevelIndex() const { return Following(_currentLevelIndex); }
int LevelsManager::NextContinuesLevelIndex() const { return Following(_currentContinuesLevelIndex); }

void LevelsManager::Setup(Core::VantorManager* vantor) {
    _vantorManager = vantor;
    _instance = this;
}

void LevelsManager::LoadSave() {
    // Both count from 1: a first run loads 1 and no win stores less.
    constexpr int Highest = std::numeric_limits<int>::max();
    _currentLevelIndex = Shared::LoadIntInRange(CurrentLevelIndexStoreKey, 1, 1, Highest);
    _currentContinuesLevelIndex = Shared::LoadIntInRange(CurrentContinuesLevelIndexStoreKey, 1, 1, Highest);
    _hasChanged = false;
}

void LevelsManager::Save() {
    if (!_hasChanged) return;
    Engine::SaveStore::SetInt(CurrentLevelIndexStoreKey, _currentLevelIndex);
    Engine::SaveStore::SetInt(CurrentContinuesLevelIndexStoreKey, _currentContinuesLevelIndex);
    _hasChanged = false;
}

void LevelsManager::WinCurrentLevel() {
    // Must come before the call to Save, which would otherwise return at once.
    _hasChanged = true;
    _currentContinuesLevelIndex = NextContinuesLevelIndex();
    const int next = NextLevelIndex();
    // With levelsCount 10, winning level 9 gives 10, and winning level 10 gives 11, which becomes
    // 1. A stored index beyond levelsCount also returns to 1.
    _currentLevelIndex = next > levelsCount ? 1 : next;
    Save();
    Engine::SaveStore::Save();
}

} // namespace Vantor::Modules::LevelsSystem
