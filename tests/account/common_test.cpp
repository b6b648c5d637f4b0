/*
 * Checks the helpers of Common and the random source behind them: the starting bet, the countdown
 * text, shuffles, bounded draws, the pool and seeding. The static draws of Common share one
 * application-wide source, so the tests that draw from it seed it first. The others make a
 * RandomSource of their own and must leave the shared one alone.
 */
#include "account/common.h"
#include "account/gamble_bonus_properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace qs {
namespace {

// The bet is the largest step whose twenty spins on the given lines the credits can pay, and 1
// when none fits. With 9 lines a bet of 300 needs 300 * 9 * 20 = 54000 credits; with 53999 the
// next lower step, 200, is taken.
TEST(CommonTest, InitQuillonBetCoversTwentySpins) {
    struct Case {
        double credits;
        int lines;
        int bet;
    };
    const Case cases[] = {
        {1000, 9, 5}, {300 * 9 * 20, 9, 300}, {300 * 9 * 20 - 1, 9, 200}, {1000, 1, 50},
        {50, 9, 1},   {0, 9, 1},              {179.9, 9, 1},              {180.5, 9, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Common::initQuillonBet(c.credits, c.lines), c.bet) << c.credits << " / " << c.lines;
    }
}

// Hours are neither padded nor wrapped into days, while minutes and seconds have two digits. A
// negative time shows as zero.
TEST(CommonTest, SecToStringCountsDown) {
    EXPECT_EQ(Common::secToString(14400), "4:00:00");
    EXPECT_EQ(Common::secToString(14399), "3:59:59");
    EXPECT_EQ(Common::secToString(59), "0:00:59");
    EXPECT_EQ(Common::secToString(25 * 3600), "25:00:00");
    EXPECT_EQ(Common::secToString(3600 + 10 * 60 + 5), "1:10:05");
    EXPECT_EQ(Common::secToString(-3), "0:00:00");
}

// The order comes from the source given, and from nothing else.
TEST(CommonTest, ShuffleIndexesIsAPermutationDrawnFromItsSource) {
    RandomSource random(11);
    RandomSource again(11);
    // A copy taken before the shuffles; its next draw is compared with the shared source's at the
    // end.
    const RandomSource application = Common::randomSource();
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 20; ++round) {
        std::vector<int> shuffled = Common::shuffleIndexes(16, random);
        EXPECT_EQ(Common::shuffleIndexes(16, again), shuffled);
        orders.insert(shuffled);
        std::sort(shuffled.begin(), shuffled.end());
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(shuffled[static_cast<std::size_t>(i)], i);
        }
    }
    // The sorted check above would also pass for a shuffle that never moves anything, so at least
    // two different orders are required.
    EXPECT_GT(orders.size(), 1u);
    EXPECT_TRUE(Common::shuffleIndexes(0, random).empty());
    EXPECT_EQ(Common::shuffleIndexes(1, random), std::vector<int>{0});
    RandomSource unchanged = application;
    EXPECT_EQ(Common::randomSource().rand(), unchanged.rand()) << "the application's source was drawn from";
}

TEST(CommonTest, RandRangeStaysInItsBounds) {
    Common::seed(3);
    std::set<int> small;
    std::set<int> pooled;
    // With 5000 draws each of the 100 pooled values is expected about 50 times, and the fixed seed
    // makes the result repeatable.
    for (int i = 0; i < 5000; ++i) {
        small.insert(Common::randRange(0, 3));
        pooled.insert(Common::randRange(1, 100, false));
    }
    EXPECT_EQ(small, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(*pooled.begin(), 1);
    EXPECT_EQ(*pooled.rbegin(), 100);
    EXPECT_EQ(pooled.size(), 100u);
}

TEST(CommonTest, PoolRefillsWithExactlyOneHundredThousandValues) {
    Common::seed(5);
    // A reference and not a copy, so that the counters follow the draws made through Common.
    const RandomSource& source = Common::randomSource();
    for (std::size_t i = 0; i < RandomSource::poolSize; ++i) {
        Common::rand(false);
    }
    EXPECT_EQ(source.poolRefills(), 1u);
    EXPECT_EQ(source.poolRemaining(), 0u);
    // A plain draw leaves the pool alone. Even an empty pool is refilled only by the next pooled
    // draw, which takes one value at once and leaves poolSize - 1.
    Common::rand();
    EXPECT_EQ(source.poolRefills(), 1u);
    Common::rand(false);
    EXPECT_EQ(source.poolRefills(), 2u);
    EXPECT_EQ(source.poolRemaining(), RandomSource::poolSize - 1);
}

TEST(CommonTest, SeedReproducesDraws) {
    Common::seed(42);
    const double plain = Common::rand();
    const double pooled = Common::rand(false);
    // Seeding must also discard the filled pool, or the second pooled draw would go on from the
    // old one.
    Common::seed(42);
    EXPECT_EQ(Common::rand(), plain);
    EXPECT_EQ(Common::rand(false), pooled);
}

TEST(CommonTest, FreshGambleHistoryHoldsCards) {
    RandomSource random(9);
    std::set<int> seen;
    for (int i = 0; i < 50; ++i) {
        for (const int icon : GambleBonusProperties(random).gambleIcons) {
            seen.insert(icon);
        }
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace qs
