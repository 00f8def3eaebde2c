/*
 * Prints with growing precision until the text parses back to the same float.
 */
#include "animgraph/core/FloatText.h"

#include <cstdio>
#include <cstdlib>

namespace Kinetra::Core {

std::string FloatText(float value) {
    char text[32];
    for (int precision = 1; precision < 9; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) return text;
    }
    // Nine significant digits tell any two floats apart; NaN, equal to nothing, also ends here.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

} // namespace Kinetra::Core
