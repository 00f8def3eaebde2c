/*
 * Reads the fields each kind of saved value adds to its asset, after the base class has read its
 * own.
 */
#include "framework/modules/savevalue/SaveValueBool.h"
#include "framework/modules/savevalue/SaveValueFloat.h"
#include "framework/modules/savevalue/SaveValueInt.h"

#include <limits>

namespace Vantor::Modules::SaveValueSystem {

void SaveValueBool::Read(const Engine::AssetReader& reader) {
    BaseSaveValue::Read(reader);
    initValue = reader.Bool("initValue", initValue);
}

void SaveValueFloat::Read(const Engine::AssetReader& reader) {
    BaseSaveValue::Read(reader);
    // The lower bound comes first because it limits the maximum, and both then limit the default:
    // with bounds read as 0.2 and 0.8, initValue is read against 0.2..0.8.
    minValue = reader.Float("minValue", minValue);
    maxValue = reader.FloatInRange("maxValue", maxValue, minValue, std::numeric_limits<float>::max());
    initValue = reader.FloatInRange("initValue", initValue, minValue, maxValue);
}

void SaveValueInt::Read(const Engine::AssetReader& reader) {
    BaseSaveValue::Read(reader);
    // Same order here: min, then max against min, then the start value against both.
    min = reader.Int("min", min);
    max = reader.IntInRange("max", max, min, std::numeric_limits<int>::max());
    startValue = reader.IntInRange("startValue", startValue, min, max);
}

} // namespace Vantor::Modules::SaveValueSystem
