/*
 * Reads a number from the save store, holds it to the caller's range and warns when the result
 * differs from what was stored. A missing key returns the fallback early, unclamped and without a
 * warning.
 */
#include "framework/shared/StoredInRange.h"

#include "engine/log/Debug.h"
#include "engine/save/SaveStore.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace Vantor::Shared {
namespace {

// Nine significant digits tell any two floats apart.
std::string Number(float value) {
    std::ostringstream text;
    // At the default six digits, a stored 1.00000012 held to 1 would be reported as 1 replaced by
    // 1.
    text.precision(9);
    text << value;
    return text.str();
}

void Warn(std::string_view key, const std::string& stored, const std::string& used) {
    Engine::Debug::LogWarning("Save: \"" + std::string(key) + "\" holds " + stored + ", out of range; " +
                              used + " is used");
}

} // namespace

int LoadIntInRange(std::string_view key, int fallback, int lowest, int highest) {
    if (!Engine::SaveStore::HasKey(key)) return fallback;
    const int stored = Engine::SaveStore::GetInt(key, fallback);
    // std::clamp is undefined when its upper bound is below the lower, so an inverted range
    // shrinks to its lowest value: 0 to -1 reads everything as 0.
    const int used = std::clamp(stored, lowest, std::max(lowest, highest));
    if (used != stored) WarnStoredValueReplaced(key, stored, used);
    return used;
}

float LoadFloatInRange(std::string_view key, float fallback, float lowest, float highest) {
    if (!Engine::SaveStore::HasKey(key)) return fallback;
    const float stored = Engine::SaveStore::GetFloat(key, fallback);
    // Clamping would let a NaN through, because its comparisons are all false, so it is tested
    // first. The fallback replacing it is not clamped.
    const float used = std::isnan(stored) ? fallback : std::clamp(stored, lowest, std::max(lowest, highest));
    if (!(used == stored)) WarnStoredValueReplaced(key, stored, used);
    return used;
}

void WarnStoredValueReplaced(std::string_view key, int stored, int used) {
    Warn(key, std::to_string(stored), std::to_string(used));
}

void WarnStoredValueReplaced(std::string_view key, float stored, float used) {
    Warn(key, Number(stored), Number(used));
}

} // namespace Vantor::Shared
