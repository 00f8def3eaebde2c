#pragma once
// A data asset holding one persistent player setting, written to the save store under a key made of
// a fixed prefix and the item's identifier.

#include "engine/assets/DataAsset.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace Vantor::Modules::SaveValueSystem {

class BaseSaveValue : public Engine::DataAsset {
public:
    std::string itemID = "ID";
    std::string itemName = "Item Name";
    Engine::Sprite itemSprite;

    const std::string& ItemID() const { return itemID; }
    const std::string& ItemName() const { return itemName; }
    const Engine::Sprite& ItemSprite() const { return itemSprite; }

    // Loads the stored value (or the default) and tells the listeners.
    virtual void Setup() = 0;
    // Writes the value only when it changed since it was loaded or last saved.
    virtual void Save() = 0;

protected:
    virtual std::string GetStoreKey() const = 0;
    void Read(const Engine::AssetReader& reader) override;
};

} // namespace Vantor::Modules::SaveValueSystem
