/*
 * Keeps one whole-number level and works out value and price from it on demand, so neither can
 * drift from it. Setup builds the store key and the cap from the fields, so these must be filled,
 * by Read or in code, before it runs.
 */
#include "game/core/UpgradeValue.h"

#include "engine/assets/AssetReader.h"
#include "engine/save/SaveStore.h"
#include "framework/shared/SaturateToInt.h"
#include "framework/shared/StoredInRange.h"

#include <cstdint>
#include <limits>

namespace Fendra::Core {
namespace {

constexpr float LargestAmount = 1.0e9f;

} // namespace

void UpgradeValue::Setup() {
    OnLevelChanged.Clear();
    Engine::SaveStore::ClaimKey(Source(), StoreKeyShape());
    _currentLevel = Vantor::Shared::LoadIntInRange(
        GetStoreKey(), 0, 0, hasMaxLevels ? maxLevels : std::numeric_limits<int>::max());
}

bool UpgradeValue::CanUpgrade() const { return !hasMaxLevels || _currentLevel < maxLevels; }

bool UpgradeValue::Upgrade() {
    if (hasMaxLevels && _currentLevel >= maxLevels) return false;
    // Widened to 64 bits before adding, so an uncapped level at the top of int stays there instead
    // of overflowing.
    _currentLevel = Vantor::Shared::SaturateToInt(std::int64_t{_currentLevel} + 1);
    Engine::SaveStore::SetInt(GetStoreKey(), _currentLevel);
    OnLevelChanged.Invoke(_currentLevel);
    return true;
}

float UpgradeValue::GetValue() const {
    // With a start of 100 and 20 per level, level 3 gives 160.
    return startAmount + addAmountPerLevel * static_cast<float>(_currentLevel);
}

int UpgradeValue::GetLevelNormal() const {
    return Vantor::Shared::SaturateToInt(std::int64_t{_currentLevel} + 1);
}

int UpgradeValue::GetCost() const {
    // The price of the next level: with a start of 10 and 10 per level, level 0 costs 10 and level
    // 3 costs 40.
    return Vantor::Shared::SaturateToInt(std::int64_t{startCost} +
                                         std::int64_t{addCostPerLevel} * _currentLevel);
}

void UpgradeValue::Read(const Engine::AssetReader& reader) {
    id = reader.String("id", id);
    upgradeName = reader.String("upgradeName", upgradeName);
    // A stat below 0 (a negative health or reward) or falling as levels rise is never meant.
    startAmount = reader.FloatInRange("startAmount", startAmount, 0.0f, LargestAmount);
    addAmountPerLevel = reader.FloatInRange("addAmountPerLevel", addAmountPerLevel, 0.0f, LargestAmount);
    hasMaxLevels = reader.Bool("hasMaxLevels", hasMaxLevels);
    // A cap of 0 is accepted; with hasMaxLevels set, it leaves nothing to buy.
    maxLevels = reader.IntInRange("maxLevels", maxLevels, 0, std::numeric_limits<int>::max());
    startCost = reader.Int("startCost", startCost);
    if (startCost < 0) reader.Fail("startCost", "a price cannot be negative");
    addCostPerLevel = reader.Int("addCostPerLevel", addCostPerLevel);
    if (addCostPerLevel < 0) reader.Fail("addCostPerLevel", "a price cannot fall below 0 as levels rise");
}

} // namespace Fendra::Core
