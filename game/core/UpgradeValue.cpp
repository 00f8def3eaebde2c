#include "game/core/UpgradeValue.h"

#include "engine/assets/AssetReader.h"
#include "engine/save/SaveStore.h"
#include "framework/shared/SaturateToInt.h"

#include <cstdint>

namespace Fendra::Core {

void UpgradeValue::Setup() {
    OnLevelChanged.Clear();
    _currentLevel = Engine::SaveStore::GetInt(GetStoreKey(), 0);
}

bool UpgradeValue::CanUpgrade() const { return !hasMaxLevels || _currentLevel < maxLevels; }

bool UpgradeValue::Upgrade() {
    if (hasMaxLevels && _currentLevel >= maxLevels) return false;
    _currentLevel = Vantor::Shared::SaturateToInt(std::int64_t{_currentLevel} + 1);
    Engine::SaveStore::SetInt(GetStoreKey(), _currentLevel);
    OnLevelChanged.Invoke(_currentLevel);
    return true;
}

float UpgradeValue::GetValue() const {
    return startAmount + addAmountPerLevel * static_cast<float>(_currentLevel);
}

int UpgradeValue::GetCost() const {
    return Vantor::Shared::SaturateToInt(std::int64_t{startCost} +
                                         std::int64_t{addCostPerLevel} * _currentLevel);
}

void UpgradeValue::Read(const Engine::AssetReader& reader) {
    id = reader.String("id", id);
    upgradeName = reader.String("upgradeName", upgradeName);
    startAmount = reader.Float("startAmount", startAmount);
    addAmountPerLevel = reader.Float("addAmountPerLevel", addAmountPerLevel);
    hasMaxLevels = reader.Bool("hasMaxLevels", hasMaxLevels);
    maxLevels = reader.Int("maxLevels", maxLevels);
    startCost = reader.Int("startCost", startCost);
    if (startCost < 0) reader.Fail("startCost", "a price cannot be negative");
    addCostPerLevel = reader.Int("addCostPerLevel", addCostPerLevel);
    if (addCostPerLevel < 0) reader.Fail("addCostPerLevel", "a price cannot fall below 0 as levels rise");
}

} // namespace Fendra::Core
