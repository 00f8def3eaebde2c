/*
 * Checks the two directions of number text: ParseFiniteNumber must take the whole text as a finite
 * decimal or give nothing, and FormatShortest must write text that the parser turns back into the
 * same double.
 */
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
namespace {

// Spaces, a leading plus, hex forms and leftover characters are refused, and so are values out of
// a double's range: 1e999 is too large and 1e-999 too small.
TEST(NumberText, ReadsThePlainDecimalFormsWholly) {
    const struct {
        std::string_view text;
        std::optional<double> number;
    } cases[] = {
        {"2", 2.0},
        {"-0.25", -0.25},
        {"1e1", 10.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1.5E-3", 0.0015},
        {"0", 0.0},
        {"", std::nullopt},
        {"-", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"+1", std::nullopt},
        {"0x10", std::nullopt},
        {"-0X1p3", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
        {"1e-999", std::nullopt},
        {"1e", std::nullopt},
        {"1,5", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(ParseFiniteNumber(text), number) << "'" << text << "'";
}

TEST(NumberText, WritesTheShortestTextThatReadsBackAsTheSameNumber) {
    EXPECT_EQ(FormatShortest(2.0), "2");
    EXPECT_EQ(FormatShortest(0.1), "0.1");
    EXPECT_EQ(FormatShortest(-1.5), "-1.5");
    EXPECT_EQ(FormatShortest(1e21), "1e+21");
    // 0.1 + 0.2 is not the double 0.3, so rounding to few digits would fail here; 5e-324 is the
    // smallest positive double. No number listed is negative, so the -1.0 fallback exposes a
    // failed parse.
    for (const double number : {0.1 + 0.2, 1.0 / 3.0, 123456.789, 5e-324}) {
        const std::string text = FormatShortest(number);
        EXPECT_EQ(ParseFiniteNumber(text).value_or(-1.0), number) << text;
    }
}

} // namespace
} // namespace Engine
