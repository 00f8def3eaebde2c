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
    const std::string_view unsigned_ = text.starts_with('-') ? text.substr(1) : text;
    const bool startsLikeDecimal =
        !unsigned_.empty() && ((unsigned_[0] >= '0' && unsigned_[0] <= '9') || unsigned_[0] == '.');
    if (!startsLikeDecimal || unsigned_.starts_with("0x") || unsigned_.starts_with("0X")) return std::nullopt;
    const std::string whole(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(whole.c_str(), &end);
    if (end != whole.c_str() + whole.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace Engine
