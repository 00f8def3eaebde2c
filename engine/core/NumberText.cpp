#include "engine/core/NumberText.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Engine {

std::string FormatShortest(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0.0 ? "-inf" : "inf");
    // The fewest significant digits that read back as the same double, in scientific form...
    char scientific[32] = "";
    int digits = 1;
    for (; digits <= 17; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
        if (std::strtod(scientific, nullptr) == value) break;
    }
    // ...or the same digits without an exponent when that is no longer, as std::to_chars chooses.
    const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
    char fixed[400] = "";
    std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - 1 - exponent), value);
    return std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
}

std::optional<double> ParseFiniteNumber(std::string_view text) {
    // strtod takes more forms than these; the ones it would take beyond them are refused first.
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    const bool startsLikeDecimal =
        !digits.empty() && ((digits[0] >= '0' && digits[0] <= '9') || digits[0] == '.');
    if (!startsLikeDecimal || digits.starts_with("0x") || digits.starts_with("0X")) return std::nullopt;
    const std::string whole(text);
    // Out of range is too large, or so small it reads as zero; numbers below the normal range still
    // count.
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(whole.c_str(), &end);
    if (end != whole.c_str() + whole.size() || !std::isfinite(value) || (errno == ERANGE && value == 0.0))
        return std::nullopt;
    return value;
}

} // namespace Engine
