/*
 * Reads a saved value's identifier, name and sprite, passing each field's current content as the
 * fallback.
 */
#include "framework/modules/savevalue/BaseSaveValue.h"

namespace Vantor::Modules::SaveValueSystem {

void BaseSaveValue::Read(const Engine::AssetReader& reader) {
    itemID = reader.String("itemID", itemID);
    itemName = reader.String("itemName", itemName);
    itemSprite = Engine::ReadSprite(reader, "itemSprite", itemSprite);
}

} // namespace Vantor::Modules::SaveValueSystem
