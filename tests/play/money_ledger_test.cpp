/*
 * Checks that the money ledger reports books that do not add up, and stays quiet when they do. The
 * fixture starts the ledger on a fresh account whose save callback both updates `stored` and tells
 * the ledger. A test then changes the account or `stored` directly, ends the step, which hands the
 * ledger both to compare, and reads the violations.
 */
#include "fuzz_play/money_ledger.h"

#include <gtest/gtest.h>

#include "slots/games/registry/math/slot_games.h"

namespace qs::play {
namespace {

// The checker itself: faults of the kinds the play fuzzer is there to find
// must be reported.
struct MoneyLedgerTest : ::testing::Test {
    // `random` and `stored` stand before `account` because members are built in declaration order
    // and its initialiser uses both.
    RandomSource random{5};
    std::optional<std::string> stored = std::string("5000#20000#0,0,0,-1#0#-1");
    Terminal account{stored, [this](const std::string& record) {
                         stored = record;
                         ledger.saved(account, nullptr, record);
                     },
                     random, slotGameStates()};
    MoneyLedger ledger;

    void SetUp() override { ledger.start(account, nullptr); }
    void endStep() { ledger.stepEnded(account, nullptr, stored); }
};

TEST_F(MoneyLedgerTest, AWinPendingButNotSavedIsFound) {
    SlotGameProperties& game = *account.gameProperties(1);
    game.isTaken = false;  // a step that leaves this win unsaved
    game.setPaid(40);
    endStep();
    ASSERT_FALSE(ledger.violations().empty());
    EXPECT_NE(ledger.violations()[0].what.find("without a save"), std::string::npos) << ledger.violations()[0].what;
}

TEST_F(MoneyLedgerTest, MoneyNoPageExplainsIsFound) {
    account.apply({.money = {.credits = 700}});  // no page on show moves money
    endStep();
    ASSERT_FALSE(ledger.violations().empty());
    EXPECT_NE(ledger.violations()[0].what.find("unexplained"), std::string::npos) << ledger.violations()[0].what;
}

TEST_F(MoneyLedgerTest, AnAmountBroughtInMustArriveWhole) {
    ledger.beginExternal(20000);
    account.apply({.money = {.credits = 20000}});
    ledger.endExternal(account, nullptr);
    endStep();
    EXPECT_TRUE(ledger.violations().empty());
    // 19990 arriving where 20000 was announced is 10 short, so this second arrival alone makes the
    // one violation.
    ledger.beginExternal(20000);
    account.apply({.money = {.credits = 19990}});
    ledger.endExternal(account, nullptr);
    EXPECT_EQ(ledger.violations().size(), 1u);
}

TEST_F(MoneyLedgerTest, AStoredRecordThatIsNotTheAccountIsFound) {
    // Changed behind the account's back: 9999 here against the 5000 it was started with.
    stored = "9999#20000#0,0,0,-1#0#-1";
    endStep();
    ASSERT_FALSE(ledger.violations().empty());
    EXPECT_NE(ledger.violations()[0].what.find("not the account folded"), std::string::npos);
}

}  // namespace
}  // namespace qs::play
