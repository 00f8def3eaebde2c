#pragma once
// Numbers to and from text the same way on every standard library: the shortest text that reads back
// as the same double, and the plain decimal forms people write ("2", "-0.25", "1e1"). Both use the "C"
// locale's decimal point, which the game never changes.

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// "0.1", "2", "1e+21", "inf", "nan".
std::string FormatShortest(double value);

// The whole text as a finite number: an optional minus, then digits with an optional point and
// exponent. Blanks, a plus sign, hexadecimal, infinities, NaN and numbers out of range (too large, or
// so small they read as zero) are refused.
std::optional<double> ParseFiniteNumber(std::string_view text);

} // namespace Engine
