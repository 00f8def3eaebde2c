#pragma once
// Amounts come from players, debug keys and stored values, so a sum of two ints may leave the range of
// int, where signed arithmetic is undefined. Sums are made in 64 bits and held to the range here.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Vantor::Shared {

constexpr int SaturateToInt(std::int64_t value) {
    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, lowest, highest));
}

// A float cut to a whole number towards zero, held to the range of int, where a plain cast of a larger
// one is undefined; not a number gives 0.
constexpr int TruncateToInt(double value) {
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (!(value == value)) return 0;
    return static_cast<int>(std::clamp(value, lowest, highest));
}

} // namespace Vantor::Shared
