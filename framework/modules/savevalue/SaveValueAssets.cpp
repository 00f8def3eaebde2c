/*
 * Reads each kind of saved value from its asset: the shared fields first, through BaseSaveValue,
 * then its own default and, for the numbers, the bounds.
 */
#include "framework/modules/savevalue/SaveValueBool.h"
#include "framework/modules/savevalue/SaveValueFloat.h"
#include "framework/modules/savevalue/SaveValueInt.h"

namespace Vantor::Modules::SaveValueSystem {

void SaveValueBool::Read(const Engine::AssetReader& reader) {
    BaseSaveValue::Read(reader);
    initValue = reader.Bool("initValue", initValue);
}

void SaveValueFloat::Read(const Engine::AssetReader& reader) {
    BaseSaveValue::Read(reader);
    minValue = reader.Float("minValue", minValue);
    maxValue = reader.Float("maxValue", maxValue);
    // Kept as read; bounds apply only when Setup writes the value, so with nothing stored, 5 under
    // bounds 0..1 starts at 1.
    initValue = reader.Float("initValue", initValue);
}

void SaveValueInt::Read(const Engine::AssetReader& reader) {
    BaseSaveValue::Read(reader);
    min = reader.Int("min", min);
    max = reader.Int("max", max);
    startValue = reader.Int("startValue", startValue);
}

} // namespace Vantor::Modules::SaveValueSystem
