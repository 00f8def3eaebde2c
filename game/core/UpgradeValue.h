#pragma once
// One stat the player can buy levels of (health, power, stamina, reward): its level, saved under
// "UpgradeValue_Store_Key" + the asset's name + id + upgradeName, the value at that level and the price
// of the next. Value and price grow linearly from level 0:
//
//     {"type": "UpgradeValue", "id": "Player", "upgradeName": "MaxHealth", "startAmount": 100,
//      "addAmountPerLevel": 20, "hasMaxLevels": true, "maxLevels": 20, "startCost": 10, "addCostPerLevel":
//      10}
//
// With the cap the level runs from 0 to maxLevels itself. Upgrade charges nothing; the buyer does.
// A negative price would pay the buyer, so the file may not give one.
// Setup drops every listener of OnLevelChanged, so listeners subscribe after it.

#include "engine/assets/DataAsset.h"
#include "engine/events/Event.h"
#include "engine/save/SavedKeyClaims.h"

#include <string>
#include <string_view>
#include <utility>

namespace Fendra::Core {

class UpgradeValue final : public Engine::DataAsset {
public:
    static constexpr std::string_view AssetType = "UpgradeValue";

    UpgradeValue() = default;
    // For upgrades made in code.
    explicit UpgradeValue(std::string name) : DataAsset(std::move(name)) {}

    // Raised after a purchase, with the new level.
    Engine::Event<int> OnLevelChanged;

    std::string id = "CustomId";
    std::string upgradeName = "Name";
    float startAmount = 1.0f;
    float addAmountPerLevel = 1.0f;
    bool hasMaxLevels = false;
    int maxLevels = 10;
    int startCost = 10;
    int addCostPerLevel = 10;

    int CurrentLevel() const { return _currentLevel; }

    // Loads the level, 0 when none is saved; a stored level below 0 or above the cap is held to them.
    void Setup();
    bool CanUpgrade() const;
    // Refuses at the cap; otherwise raises the level, sets it in the save store and tells the listeners.
    // It does not save: the buyer commits the level in one Save with the price it took, so that no
    // moment on disk holds one without the other.
    bool Upgrade();
    float GetValue() const;
    // Made in 64 bits and held to the range of int: a level read from a damaged store must not wrap the
    // price round to a negative one.
    int GetCost() const;
    // The level as the player reads it, counted from 1; the top level reads as itself.
    int GetLevelNormal() const;

protected:
    void Read(const Engine::AssetReader& reader) override;

private:
    Engine::SavedKeyShape StoreKeyShape() const {
        return {"UpgradeValue_Store_Key" + Name(), id + upgradeName, ""};
    }
    std::string GetStoreKey() const { return StoreKeyShape().Key(); }

    int _currentLevel = 0;
};

} // namespace Fendra::Core
