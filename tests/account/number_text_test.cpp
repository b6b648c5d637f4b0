/*
 * Checks how numbers become text and how text is read back: the written form, an exact round trip
 * and the prefix rules of the two parsers. A parser takes the number at the very start, ignores
 * what follows it, and gives std::nullopt when no number stands there. Integers and reals part
 * ways on overflow, and both results are pinned.
 */
#include "account/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qs {
namespace {

TEST(FormatRealTest, WritesTheShortestCommonForm) {
    // Plain digits go on to just below 1e21, so 123456789012345680000 has no exponent. Among the
    // small values 0.001 stays plain and 1e-7 does not, and negative zero loses its sign.
    const std::pair<double, const char*> cases[] = {
        {20000, "20000"},         {12.5, "12.5"},     {100000, "100000"}, {1e21, "1e+21"},
        {123456789012345680000.0, "123456789012345680000"}, {0.001, "0.001"}, {1e-7, "1e-7"},
        {1.5e-7, "1.5e-7"},       {-85.5, "-85.5"},   {0.1 + 0.2, "0.30000000000000004"},
        {-0.0, "0"},              {1.25e300, "1.25e+300"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(formatReal(value), text) << text;
    }
}

TEST(FormatRealTest, ReadsBackToTheSameValue) {
    const double values[] = {19985.5, 1.0 / 3, std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(), -123456.789};
    for (const double value : values) {
        EXPECT_EQ(parseLeadingReal(formatReal(value)), value) << formatReal(value);
    }
}

TEST(ParseLeadingTest, ReadsOnlyALeadingNumber) {
    EXPECT_EQ(parseLeadingInteger("12abc"), 12);
    EXPECT_EQ(parseLeadingInteger("-7"), -7);
    EXPECT_EQ(parseLeadingInteger("-"), std::nullopt);
    EXPECT_EQ(parseLeadingInteger(" 5"), std::nullopt);
    EXPECT_EQ(parseLeadingInteger(""), std::nullopt);
    // Digits past 64 bits give the largest value, while the real 1e999 below gives nothing.
    EXPECT_EQ(parseLeadingInteger("99999999999999999999"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(parseLeadingReal("2.5.1"), 2.5);
    EXPECT_EQ(parseLeadingReal("nan"), std::nullopt);
    EXPECT_EQ(parseLeadingReal("1e999"), std::nullopt);
    // Underflow is no failure: the result is zero, and -0.0 compares equal to 0.0.
    EXPECT_EQ(parseLeadingReal("-1e-999x"), 0.0);
    EXPECT_EQ(parseLeadingReal(".5"), 0.5);
    EXPECT_EQ(parseLeadingReal("+1"), std::nullopt);
    EXPECT_EQ(parseLeadingReal(" 1"), std::nullopt);
    EXPECT_EQ(parseLeadingReal("inf"), std::nullopt);
    EXPECT_EQ(parseLeadingReal("-infinity"), std::nullopt);
    // Hexadecimal is not read: the number ends at the x and leaves 0.
    EXPECT_EQ(parseLeadingReal("0x1p3"), 0.0);
    EXPECT_EQ(parseLeadingReal("4.9e-324"), std::numeric_limits<double>::denorm_min());
}

}  // namespace
}  // namespace qs
