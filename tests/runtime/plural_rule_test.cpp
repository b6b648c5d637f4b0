/*
 * Checks the parser and evaluator for the plural header of a translation catalogue. A header gives
 * the number of forms and a C-like expression in n; parse() turns it into a rule, and formFor()
 * gives the index of the form for a count. Headers that break the grammar or the limits have to
 * throw PluralRuleError.
 */
#include "runtime/plural_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qs {
namespace {

struct RuleCase {
    const char* language;
    const char* header;
    int forms;
    std::vector<std::pair<std::uint64_t, int>> countsAndForms;
};

TEST(PluralRuleTest, ChoosesEachLanguagesFormForACount) {
    // In the Russian rule 22 ends in 2 and 22 % 100 is at least 20, so it takes form 1; 12 fails
    // that last test and falls to form 2. The rule plural=n yields 5 for the count 5, yet the
    // answer must stay below its two forms. Division drops the remainder: for 3 in the last rule,
    // 3*2/4+1 is 2, hence form 1.
    const RuleCase cases[] = {
        {"English", "nplurals=2; plural=(n != 1);", 2, {{0, 1}, {1, 0}, {2, 1}, {11, 1}, {101, 1}}},
        {"French", "nplurals=2; plural=(n > 1);", 2, {{0, 0}, {1, 0}, {2, 1}, {1000000, 1}}},
        {"Russian",
         "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         3,
         {{1, 0}, {21, 0}, {101, 0}, {11, 2}, {111, 2}, {2, 1}, {4, 1}, {22, 1}, {12, 2}, {14, 2},
          {5, 2}, {0, 2}, {15, 2}, {25, 2}}},
        {"one form", "nplurals=1; plural=0;", 1, {{0, 0}, {1, 0}, {7, 0}}},
        {"a rule that answers beyond its forms", "nplurals=2; plural=n;", 2, {{0, 0}, {1, 1}, {5, 1}}},
        {"! and arithmetic", "nplurals=3; plural=!(n-1) ? 0 : n*2/4+1 >= 3 ? 2 : 1;", 3,
         {{1, 0}, {2, 1}, {3, 1}, {4, 2}}},
    };
    for (const RuleCase& each : cases) {
        const PluralRule rule = PluralRule::parse(each.header);
        EXPECT_EQ(rule.forms(), each.forms) << each.language;
        for (const auto& [count, form] : each.countsAndForms) {
            EXPECT_EQ(rule.formFor(count), form) << each.language << " for " << count;
        }
    }
}

TEST(PluralRuleTest, DefaultIsEnglish) {
    const PluralRule rule;
    EXPECT_EQ(rule.forms(), 2);
    EXPECT_EQ(rule.formFor(1), 0);
    EXPECT_EQ(rule.formFor(0), 1);
}

TEST(PluralRuleTest, DivisionByZeroChoosesNoCrash) {
    // Dividing by zero would stop the process in plain C++, so the evaluator has to catch both /
    // and % itself; the answer expected is form 0.
    EXPECT_EQ(PluralRule::parse("nplurals=2; plural=n/0 + n%0;").formFor(9), 0);
}

TEST(PluralRuleTest, RefusesWhatIsNoRule) {
    const char* refused[] = {
        "plural=(n != 1);",                  // no count of forms
        "nplurals=2;",                       // no expression
        "nplurals=0; plural=0;",
        "nplurals=9; plural=0;",
        "nplurals=x; plural=0;",
        "nplurals=2; plural=(n != 1;",       // unclosed bracket
        "nplurals=2; plural=n ? 1;",         // '?' without ':'
        "nplurals=2; plural=m;",
        "nplurals=2; plural=n != 1 1;",
        "nplurals=2; plural=99999999999;",
    };
    for (const char* header : refused) {
        EXPECT_THROW(PluralRule::parse(header), PluralRuleError) << header;
    }
    // These brackets balance, so only their depth can be refused: 200 levels must end in the
    // ordinary error.
    EXPECT_THROW(PluralRule::parse("nplurals=2; plural=" + std::string(200, '(') + "n" + std::string(200, ')') + ";"),
                 PluralRuleError);
}

}  // namespace
}  // namespace qs
