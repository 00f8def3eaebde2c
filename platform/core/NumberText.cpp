#include "platform/core/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Engine {

std::string FormatShortest(double value) {
    char text[32] = "";
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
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
