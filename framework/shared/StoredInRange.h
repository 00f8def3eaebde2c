#pragma once
// A value read back from the save store is whatever the file holds, and a damaged or edited file can
// hold a level of -5 or of 2,147,483,647. Each reader names the range its value lives in; a stored value
// outside it is replaced by the nearest end, with one warning naming the key, the value stored and the
// value used. Nothing is written back: the store keeps its value until the game next saves that key.
//
//     _currentLevel = Vantor::Shared::LoadIntInRange(key, 0, 0, maxLevels);

#include <string_view>

namespace Vantor::Shared {

// `fallback` is what a missing key reads as, as it is: the range is that of stored values.
int LoadIntInRange(std::string_view key, int fallback, int lowest, int highest);
// A value that is not a number reads as `fallback`.
float LoadFloatInRange(std::string_view key, float fallback, float lowest, float highest);

// The warning itself, for values that bound themselves (saved settings):
// Save: "SaveItemKeyInt<id>" holds -5, out of range; 0 is used
void WarnStoredValueReplaced(std::string_view key, int stored, int used);
void WarnStoredValueReplaced(std::string_view key, float stored, float used);

} // namespace Vantor::Shared
