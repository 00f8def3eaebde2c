#include "framework/modules/savevalue/BaseSaveValue.h"

namespace Vantor::Modules::SaveValueSystem {

void BaseSaveValue::Read(const Engine::AssetReader& reader) {
    itemID = reader.String("itemID", itemID);
    itemName = reader.String("itemName", itemName);
    itemSprite.name = reader.String("itemSprite", itemSprite.name);
}

} // namespace Vantor::Modules::SaveValueSystem
