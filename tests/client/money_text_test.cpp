/*
 * Checks how amounts become text: grouping, singular and plural, decimals and the marks of another
 * language. The credits functions take whole credits, the balance functions take units and the
 * number of units in a credit.
 */
#include "client/money_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace qs {
namespace {

TEST(MoneyText, CreditsAreGroupedInThrees) {
    struct Case {
        Money credits;
        const char* text;
    };
    // The smallest Money has no positive counterpart, so it cannot be formatted by negating it
    // first.
    for (const Case& c : {Case{0, "0"}, Case{7, "7"}, Case{999, "999"}, Case{1000, "1,000"}, Case{25000, "25,000"},
                          Case{200000, "200,000"}, Case{1234567, "1,234,567"}, Case{-1000, "-1,000"},
                          Case{std::numeric_limits<Money>::min(), "-9,223,372,036,854,775,808"}}) {
        EXPECT_EQ(creditsAmount(c.credits), c.text) << c.credits;
    }
}

TEST(MoneyText, OneUnitWordSingularOnlyForOne) {
    EXPECT_EQ(creditsText(1), "1 CREDIT");
    EXPECT_EQ(creditsText(11), "11 CREDITS") << "eleven is plural, whatever its last digit";
    EXPECT_EQ(creditsText(21), "21 CREDITS");
    EXPECT_EQ(creditsText(0), "0 CREDITS");
    EXPECT_EQ(creditsText(2500, UnitCase::lower), "2,500 credits");
    EXPECT_EQ(creditsText(1, UnitCase::lower), "1 credit");
}

// A balance is whole credits; only an odd saved balance shows a part of one.
TEST(MoneyText, ABalanceShowsDecimalsOnlyForAPartOfACredit) {
    struct Case {
        Money units;
        const char* text;
    };
    // With ten units to a credit, 255 is 25 credits and 5 units, shown as 25.50. For -5 the whole
    // part is 0, so the sign must be added separately.
    for (const Case& c : {Case{0, "0"}, Case{10, "1"}, Case{10000, "1,000"}, Case{1971080, "197,108"},
                          Case{255, "25.50"}, Case{5, "0.50"}, Case{-5, "-0.50"}, Case{-15, "-1.50"},
                          Case{12345673, "1,234,567.30"}}) {
        EXPECT_EQ(balanceAmount(c.units, 10), c.text) << c.units;
    }
    EXPECT_EQ(balanceText(10, 10), "1 CREDIT");
    EXPECT_EQ(balanceText(1971080, 10, UnitCase::lower), "197,108 credits");
}

// A language's marks plug in at one place and every amount follows.
TEST(MoneyText, TheLanguagesMarksApplyEverywhere) {
    setNumberMarks({.grouping = ".", .decimal = ","});
    EXPECT_EQ(creditsAmount(1234567), "1.234.567");
    EXPECT_EQ(balanceAmount(12345675, 10), "1.234.567,50");
    // This space takes several bytes in UTF-8, so a mark must be a string.
    setNumberMarks({.grouping = "\u202f", .decimal = ","});
    EXPECT_EQ(creditsText(200000), "200\u202f000 CREDITS");
    // The marks are shared state; without this reset they would leak into later tests.
    setNumberMarks({});
    EXPECT_EQ(creditsAmount(1000), "1,000");
}

}  // namespace
}  // namespace qs
