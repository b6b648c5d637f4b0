/*
 * Checks how the saved text of an account turns into an AccountRecord and back into text. A table
 * of cases drives one parameterized test, which parses each text, compares the fields and then
 * formats the parsed record again. The fields are split at '#', and one that is absent or unusable
 * takes its default without spoiling its neighbours, while a balance beyond the limit is clamped
 * to it. A separate test covers holdsKeptBalance, which tells whether a text's balance survives
 * reading or would be clamped.
 */
#include "account/account_record.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <optional>
#include <string>

namespace qs {
namespace {

struct RecordCase {
    // Becomes the end of the generated test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* text;
    AccountRecord expected;
    // What saving the parsed record writes; null when it writes the text back unchanged.
    const char* saved = nullptr;
};

// What the ticket field reads as when it is absent or rejected. The field is taken whole or not at
// all: "1,2,3,-2" gives these values and not 1,2,3 with a default time.
constexpr CardsBonusRecord noTickets{0, 0, 0, -1};

// A number is read from the start of its field and what follows it is dropped, so "42abc" gives
// 42, but "hello" and "+5" have no number at the start and give 10000. The first deposit flag is
// stricter: "1 " with a space gives 0.
const RecordCase recordCases[] = {
    {"Empty", "", {10000, Bank(20000), noTickets, 0, -1}, "10000#20000#0,0,0,-1#0#-1"},
    {"Defaults", "10000#20000#0,0,0,-1#0#-1", {10000, Bank(20000), noTickets, 0, -1}},
    {"Full", "5000#12.5#2,0,1,86400#1#3", {5000, Bank(12.5), {2, 0, 1, 86400}, 1, 3}},
    {"NoNumberNoSeparator", "hello", {10000, Bank(20000), noTickets, 0, -1}, "10000#20000#0,0,0,-1#0#-1"},
    {"OneField", "5000", {5000, Bank(20000), noTickets, 0, -1}, "5000#20000#0,0,0,-1#0#-1"},
    {"NumbersFromFieldStart", "42abc#7.25x#1z,2,3,4#1#9y", {42, Bank(7.25), {1, 2, 3, 4}, 1, 9}, "42#7.25#1,2,3,4#1#9"},
    {"NegativeBalance", "-250#100#0,0,0,-1#0#-1", {-250, Bank(100), noTickets, 0, -1}},
    {"EmptyBalance", "#300#0,0,0,-1#0#-1", {10000, Bank(300), noTickets, 0, -1}, "10000#300#0,0,0,-1#0#-1"},
    {"BankNotANumber", "1#x#0,0,0,-1#0#-1", {1, Bank(20000), noTickets, 0, -1}, "1#20000#0,0,0,-1#0#-1"},
    {"BankInfinite", "1#inf#0,0,0,-1#0#-1", {1, Bank(20000), noTickets, 0, -1}, "1#20000#0,0,0,-1#0#-1"},
    {"BankExponent", "1#1.5e3#0,0,0,-1#0#-1", {1, Bank(1500), noTickets, 0, -1}, "1#1500#0,0,0,-1#0#-1"},
    {"TicketsThreeParts", "1#2#1,2,3#0#-1", {1, Bank(2), noTickets, 0, -1}, "1#2#0,0,0,-1#0#-1"},
    {"TicketsTimeBelowMinusOne", "1#2#1,2,3,-2#0#-1", {1, Bank(2), noTickets, 0, -1}, "1#2#0,0,0,-1#0#-1"},
    {"TicketsPartNotANumber", "1#2#1,x,3,5#0#-1", {1, Bank(2), noTickets, 0, -1}, "1#2#0,0,0,-1#0#-1"},
    {"TicketsNegativeCount", "1#2#-1,0,0,5#0#-1", {1, Bank(2), noTickets, 0, -1}, "1#2#0,0,0,-1#0#-1"},
    {"TicketsFiveParts", "1#2#1,2,3,4,5#0#-1", {1, Bank(2), noTickets, 0, -1}, "1#2#0,0,0,-1#0#-1"},
    {"FourBronzeNoTime", "1#2#4,0,0,-1#0#-1", {1, Bank(2), {4, 0, 0, -1}, 0, -1}},
    {"FirstDepositTwo", "1#2#0,0,0,-1#2#-1", {1, Bank(2), noTickets, 0, -1}, "1#2#0,0,0,-1#0#-1"},
    {"FirstDepositEmpty", "1#2#0,0,0,-1##-1", {1, Bank(2), noTickets, 0, -1}, "1#2#0,0,0,-1#0#-1"},
    {"FirstDepositNotExactlyOne", "1#2#0,0,0,-1#1 #-1", {1, Bank(2), noTickets, 0, -1}, "1#2#0,0,0,-1#0#-1"},
    {"AllinNegative", "1#2#0,0,0,-1#0#-5", {1, Bank(2), noTickets, 0, -1}, "1#2#0,0,0,-1#0#-1"},
    {"AllinEmpty", "1#2#0,0,0,-1#0#", {1, Bank(2), noTickets, 0, -1}, "1#2#0,0,0,-1#0#-1"},
    {"ExtraFieldsIgnored", "1#2#0,0,0,-1#1#4#junk", {1, Bank(2), noTickets, 1, 4}, "1#2#0,0,0,-1#1#4"},
    {"Balance32BitLimit", "2147483647#2#0,0,0,-1#0#-1", {2147483647, Bank(2), noTickets, 0, -1}},
    {"BalancePastThe32BitLimit", "4294966000#2#0,0,0,-1#0#-1", {4294966000, Bank(2), noTickets, 0, -1}},
    {"BalancePastTheGambleLimit", "1000000000990000#2#0,0,0,-1#0#-1", {1000000000990000, Bank(2), noTickets, 0, -1}},
    {"BalanceAtTheLimit", "1000000000000000000#2#0,0,0,-1#0#-1", {maxRecordBalance, Bank(2), noTickets, 0, -1}},
    {"BalanceAboveTheLimit", "1000000000000000001#2", {maxRecordBalance, Bank(2), noTickets, 0, -1},
     "1000000000000000000#2#0,0,0,-1#0#-1"},
    {"BalancePast64Bits", "99999999999999999999999#2", {maxRecordBalance, Bank(2), noTickets, 0, -1},
     "1000000000000000000#2#0,0,0,-1#0#-1"},
    {"BalanceBelowTheLimit", "-99999999999999999999999#2", {-maxRecordBalance, Bank(2), noTickets, 0, -1},
     "-1000000000000000000#2#0,0,0,-1#0#-1"},
    {"PlusSignIsNotANumber", "+5#2", {10000, Bank(2), noTickets, 0, -1}, "10000#2#0,0,0,-1#0#-1"},
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of RecordCase.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const RecordCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class RecordTest : public testing::TestWithParam<RecordCase> {};

// Each field has its own EXPECT, so one wrong field does not hide the others. The text is compared
// last and shows the written form: a bank read from "1.5e3" is saved as 1500.
TEST_P(RecordTest, ParsesAndSaves) {
    const RecordCase& c = GetParam();
    const AccountRecord parsed = parseAccountRecord(c.text);
    EXPECT_EQ(parsed.credits, c.expected.credits);
    EXPECT_EQ(parsed.bank, c.expected.bank);
    EXPECT_EQ(parsed.cardsBonus, c.expected.cardsBonus);
    EXPECT_EQ(parsed.firstDeposit, c.expected.firstDeposit);
    EXPECT_EQ(parsed.allinCounter, c.expected.allinCounter);
    EXPECT_EQ(formatAccountRecord(parsed), c.saved ? c.saved : c.text);
}

// The lambda replaces gtest's running numbers with the case names, as in
// Cases/RecordTest.ParsesAndSaves/Empty.
INSTANTIATE_TEST_SUITE_P(Cases, RecordTest, testing::ValuesIn(recordCases),
                         [](const testing::TestParamInfo<RecordCase>& param) { return param.param.name; });

// A plain TEST outside the table: it runs once, under RecordTest and not under Cases/RecordTest.
TEST(RecordTest, OnlyABalanceReadAsItselfIsKept) {
    const std::string limit = std::to_string(maxRecordBalance);
    // The limit itself is still kept, with either sign; one more, as in 1000000000000000001, is
    // not.
    EXPECT_TRUE(holdsKeptBalance(limit + "#20000#0,0,0,-1#0#-1"));
    EXPECT_TRUE(holdsKeptBalance("-" + limit + "#20000"));
    EXPECT_TRUE(holdsKeptBalance(""));  // no balance: the default, nothing changed
    EXPECT_TRUE(holdsKeptBalance("abc#20000"));
    EXPECT_FALSE(holdsKeptBalance("1000000000000000001#20000#0,0,0,-1#0#-1"));
    EXPECT_FALSE(holdsKeptBalance("-1000000000000000001#20000"));
    EXPECT_FALSE(holdsKeptBalance("99999999999999999999999#20000"));
}

}  // namespace
}  // namespace qs
