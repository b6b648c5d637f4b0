/*
 * Tests the gamble's rules as plain functions, with no page or saved account. decideGamble takes
 * the stake in credits, an account, a bet and a random source, and returns the card, the win and
 * the change to apply; gambleChance and gambleWinFits answer the questions of odds and balance
 * limit on their own. Random results are handled by fixed seeds and by drawing until the wanted
 * outcome appears. A bank of 1e12 keeps the cap out of the way, while small banks bring it into
 * play.
 */
#include "lobby/gamble_rules.h"

#include <gtest/gtest.h>

#include <ostream>

#include <set>
#include <string>

#include "account/random_source.h"

namespace qs {
namespace {

// Money units per credit.
constexpr int denomination = 10;
constexpr double percentage = 95;
constexpr double richBank = 1e12;

// An account with this bank that keeps no All-In streak.
GambleAccount accountWith(double bank) {
    // allinCounter is left at its default, which is what marks an account without a streak.
    return {.bank = Bank(bank), .percentage = percentage, .denomination = denomination};
}

struct ChanceCase {
    const char* what;
    std::int32_t stake;  // credits
    GambleBet bet;
    double chance;
    int winningDraws;  // r in 1..100 strictly below the chance
};

void PrintTo(const ChanceCase& c, std::ostream* out) { *out << c.what; }

class GambleChances : public testing::TestWithParam<ChanceCase> {};

TEST_P(GambleChances, FollowTheStakeInMoneyUnits) {
    const ChanceCase& c = GetParam();
    // The chance depends on the stake in money units, so the credits are multiplied first, in 64
    // bits.
    EXPECT_DOUBLE_EQ(gambleChance(c.bet, static_cast<std::int64_t>(c.stake) * denomination, percentage), c.chance);
    int winning = 0;
    for (int r = 1; r <= 100; ++r) {
        // A draw wins only when strictly below the chance: 65 gives 64 winning draws, and 47.5
        // gives 47.
        winning += r < c.chance ? 1 : 0;
    }
    EXPECT_EQ(winning, c.winningDraws);
}

// The odds change between 1000 and 1001 credits, that is just above 10000 money units. Up to there
// they are 65 and 31; beyond it they follow the percentage, 95 / 2 = 47.5 for a colour and 95 / 4
// = 23.75 for a suit.
INSTANTIATE_TEST_SUITE_P(
    Cases, GambleChances,
    testing::Values(ChanceCase{"1000 credits on red", 1000, GambleBet::onColour(0), 65, 64},
                    ChanceCase{"1000 credits on spades", 1000, GambleBet::onSuit(3), 31, 30},
                    ChanceCase{"1001 credits on black", 1001, GambleBet::onColour(1), 47.5, 47},
                    ChanceCase{"1001 credits on hearts", 1001, GambleBet::onSuit(1), 23.75, 23},
                    ChanceCase{"one credit on red", 1, GambleBet::onColour(0), 65, 64}),
    [](const testing::TestParamInfo<ChanceCase>& info) { return "case" + std::to_string(info.index); });

// Many gambles from one seed; `bank` 0 makes every bet lose without a draw.
std::multiset<int> shownCards(const GambleBet& bet, double bank, bool* anyWon = nullptr) {
    RandomSource random(20261222);
    std::multiset<int> cards;
    for (int round = 0; round < 3000; ++round) {
        // A stake of 10 credits could gain at least 100 money units, which a bank of 0 cannot
        // cover, so the loss is certain and only the shown card varies.
        const GambleOutcome outcome = decideGamble(10, accountWith(bank), bet, random);
        if (anyWon && outcome.won) {
            *anyWon = true;
        }
        if (!outcome.won) {
            cards.insert(outcome.card);
        }
    }
    return cards;
}

struct LostSuitCase {
    int suit;
    std::set<int> shown;  // the cards a lost bet on the suit may show
};

TEST(GambleLostSuit, NeverShowsTheChosenSuitNorTheExcludedOne) {
    // A lost bet on diamonds or hearts never shows spades, so only two cards remain for each.
    // Clubs and spades leave out just the chosen suit.
    const std::vector<LostSuitCase> cases{{0, {1, 2}}, {1, {0, 2}}, {2, {0, 1, 3}}, {3, {0, 1, 2}}};
    for (const LostSuitCase& c : cases) {
        const std::multiset<int> cards = shownCards(GambleBet::onSuit(c.suit), 0);
        const std::set<int> distinct(cards.begin(), cards.end());
        EXPECT_EQ(distinct, c.shown) << "suit " << c.suit;
    }
    // Diamonds lost: hearts takes two of the three draws (0 and 1), clubs one.
    const std::multiset<int> diamonds = shownCards(GambleBet::onSuit(0), 0);
    // With 3000 rounds the share strays by about 0.009 as a rule, so 0.04 leaves ample room and
    // still tells 2/3 from an even half.
    EXPECT_NEAR(static_cast<double>(diamonds.count(1)) / static_cast<double>(diamonds.size()), 2.0 / 3, 0.04);
}

TEST(GambleColour, ShowsACardOfTheWinningColour) {
    RandomSource random(7);
    for (int round = 0; round < 500; ++round) {
        for (int colour = 0; colour < 2; ++colour) {
            const GambleOutcome outcome =
                decideGamble(10, accountWith(richBank), GambleBet::onColour(colour), random);
            const int shownColour = outcome.card / 2;
            // Comparing the two flags checks both directions: a win shows the chosen colour and a
            // loss shows the other one.
            EXPECT_EQ(shownColour == colour, outcome.won);
        }
    }
}

struct MoneyCase {
    const char* what;
    GambleBet bet;
    bool won;
    // In credits and with the stake included, whereas the two changes below are net and in money
    // units. A suit won with 500 credits has a win of 2000, yet the credits rise by 15000, not
    // 20000.
    Money win;
    Money creditsChange;
    double bankChange;
};

TEST(GambleMoney, MovesAtTheDecision) {
    // A stake of 500 credits at denomination 10 is 5000 money units.
    const std::vector<MoneyCase> cases{
        {"colour won", GambleBet::onColour(0), true, 1000, 5000, -5000},
        {"suit won", GambleBet::onSuit(2), true, 2000, 15000, -15000},
        {"colour lost", GambleBet::onColour(1), false, 0, -5000, 4750},
        {"suit lost", GambleBet::onSuit(0), false, 0, -5000, 4750},
    };
    for (const MoneyCase& c : cases) {
        // Each case gets its own source, so adding or reordering cases does not alter the draws of
        // the others.
        RandomSource random(99);
        GambleOutcome outcome;
        // Draw until the case's result comes up; the seed makes it the same every run.
        do {
            outcome = decideGamble(500, accountWith(richBank), c.bet, random);
        } while (outcome.won != c.won);
        EXPECT_EQ(outcome.win, c.win) << c.what;
        EXPECT_EQ(outcome.change.money.credits, c.creditsChange) << c.what;
        EXPECT_DOUBLE_EQ(outcome.change.money.bank, c.bankChange) << c.what;
        EXPECT_FALSE(outcome.change.allinCounter) << c.what << ": no streak kept";
    }
}

TEST(GambleBankCap, ASuitBetTheBankCannotCoverAlwaysLosesWhileColourStillWins) {
    // 3 x 5000 > 12000 >= 5000: a won suit bet would pay more than the bank holds.
    bool suitWon = false;
    bool colourWon = false;
    std::multiset<int> suitCards;
    RandomSource random(3);
    for (int round = 0; round < 400; ++round) {
        const GambleOutcome suit = decideGamble(500, accountWith(12000), GambleBet::onSuit(1), random);
        suitWon = suitWon || suit.won;
        // The flag tells a loss forced by the bank from one that was drawn. The colour bet, whose
        // gain of 5000 the same bank covers, must not carry it.
        EXPECT_TRUE(suit.capped);
        EXPECT_EQ(suit.change.money.credits, -5000);
        EXPECT_NE(suit.card, 1);
        const GambleOutcome colour = decideGamble(500, accountWith(12000), GambleBet::onColour(0), random);
        colourWon = colourWon || colour.won;
        EXPECT_FALSE(colour.capped);
    }
    EXPECT_FALSE(suitWon);
    EXPECT_TRUE(colourWon);
}

TEST(GambleBalanceLimit, ABetWhoseWinWouldPassTheLimitDoesNotFit) {
    struct Case {
        const char* what;
        Money credits;
        Money stake;
        GambleBet bet;
        bool fits;
    };
    // Half the limit plus a colour gain of the other half lands exactly on the limit and still
    // fits. The same stake on a suit would gain three halves, so the suit case that fits starts
    // from a quarter and gains three quarters.
    const Money half = maxBalance / 2;
    const Case cases[] = {
        {"a small colour bet", 10000, 1000, GambleBet::onColour(0), true},
        {"colour up to the limit", half, half / 10, GambleBet::onColour(0), true},
        {"colour one unit past", half + 10, half / 10 + 1, GambleBet::onColour(0), false},
        {"suit where colour fits", half, half / 10, GambleBet::onSuit(1), false},
        {"suit up to the limit", maxBalance / 4, maxBalance / 40, GambleBet::onSuit(3), true},
        {"a balance already past the limit", maxBalance + 10, 1, GambleBet::onColour(1), false},
        {"a stake past the limit", 10, maxBalance + 1, GambleBet::onColour(1), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gambleWinFits(c.credits, c.stake, denomination, c.bet), c.fits) << c.what;
    }
}

TEST(GambleMoney, StakesPastThe32BitLimitMoveExactly) {
    RandomSource random(3);
    GambleOutcome outcome;
    do {
        // The stake is 2147483000 money units, still within 32 bits, but the gain of three times
        // that, 6442449000, is not.
        outcome = decideGamble(214748300, accountWith(1e15), GambleBet::onSuit(0), random);
    } while (!outcome.won);
    EXPECT_EQ(outcome.win, 858993200);
    EXPECT_EQ(outcome.change.money.credits, 6442449000);
    EXPECT_DOUBLE_EQ(outcome.change.money.bank, -6442449000.0);
}

// A won gamble of a stake from All In adds one to the streak, a lost one
// starts it again.
TEST(GambleStreak, FollowsEachOutcomeOfAnAllInStake) {
    RandomSource random(8);
    GambleAccount account = accountWith(richBank);
    // From -1 a win and a loss both lead to 0; the other two starts tell them apart, 4 becoming 5
    // or 0.
    for (const int streak : {-1, 0, 4}) {
        account.allinCounter = streak;
        bool sawWin = false;
        bool sawLoss = false;
        for (int round = 0; round < 100 && !(sawWin && sawLoss); ++round) {
            const GambleOutcome outcome = decideGamble(10, account, GambleBet::onColour(0), random);
            EXPECT_EQ(outcome.change.allinCounter, outcome.won ? streak + 1 : 0) << streak;
            sawWin = sawWin || outcome.won;
            sawLoss = sawLoss || !outcome.won;
        }
        EXPECT_TRUE(sawWin && sawLoss) << streak;
    }
}

TEST(GambleBankCap, ABankExactlyCoveringTheGainStillDraws) {
    bool won = false;
    RandomSource random(5);
    for (int round = 0; round < 200 && !won; ++round) {
        // The gain of 5000 equals the bank, and the cap applies only to a gain above it. At a
        // chance of 65, 200 draws without a win are practically impossible unless the bet is being
        // capped.
        won = decideGamble(500, accountWith(5000), GambleBet::onColour(1), random).won;
    }
    EXPECT_TRUE(won);
}

}  // namespace
}  // namespace qs
