/*
 * Checks the Nautaro slot math for line pays, scatter placement, null screens and free-game
 * awards. Hand-built screens pin down exact pays, seeded draws test what must hold for random
 * screens, and repeated decisions lead up to an award. The shared contexts base and free differ
 * only in the total of free games, which alone turns the scatter from a blocker into a substitute.
 * The decision test carries one state from a base award into a free-game award, so its order
 * matters.
 */
#include "slots/games/nautaro/math/nautaro_math.h"

#include "slots/engine/math/slot_round.h"
#include "slots/engine/math/win_actions.h"
#include "slots/math/screen_builder.h"

#include <gtest/gtest.h>

namespace qs {
namespace {

using test::screenFromRows;

constexpr int wild = 8;
constexpr int scatter = 9;
const SpinContext base{};
const SpinContext free{.freeGamesTotal = 10};

struct LineCase {
    Line line;
    const SpinContext* context;
    LineWin expected;
};

// Two 7s pay 5 where the scatter blocks the line in the base game; in free games the same line
// counts as five 7s and pays 1000.
TEST(NautaroLineTest, WildsNeverDoubleAndScattersStandInOnlyInFreeGames) {
    const LineCase cases[] = {
        {{scatter, 7, 7, 7, 7}, &base, {0, 0, 0}},
        {{scatter, 7, 7, 7, 7}, &free, {1000, 7, 5}},
        {{wild, 7, 7, 1, 2}, &base, {50, 7, 3}},
        {{wild, wild, wild, 0, 1}, &base, {100, wild, 3}},
        // Two wilds and three of symbol 2 both pay 10: the longer is reported.
        {{wild, wild, 2, 3, 4}, &base, {10, 2, 3}},
        {{7, 7, scatter, 7, 7}, &base, {5, 7, 2}},
        {{7, 7, scatter, 7, 7}, &free, {1000, 7, 5}},
    };
    for (const LineCase& c : cases) {
        // The line on the middle row, other rows paying nothing on line 1.
        const Screen screen = screenFromRows({0, 1, 0, 1, 0}, c.line, {3, 4, 3, 4, 3});
        const LineResult result = lineResults(nautaroMath(), screen, 1, *c.context)[0];
        EXPECT_EQ(result.win.pay, c.expected.pay);
        // A losing line is compared by pay alone; its symbol and length are left open.
        if (c.expected.pay > 0) {
            EXPECT_EQ(result.win, c.expected);
        }
        EXPECT_EQ(nautaroMath().getWin(screen, 1, *c.context), c.expected.pay);
    }
}

TEST(NautaroScreenTest, ThreeScattersPayNothingButAward) {
    const Screen screen = screenFromRows({scatter, 0, scatter, 1, scatter}, {2, 3, 4, 5, 6}, {0, 1, 0, 1, 0});
    EXPECT_EQ(nautaroMath().getWin(screen, 9, base), 0);
    EXPECT_TRUE(nautaroMath().awards(screen));
    EXPECT_EQ(nautaroMath().triggerStops(screen), (std::array<int, 5>{1, 0, 2, 0, 3}));
}

// Reels two and four cannot hold a scatter, so a first scatter on reel three leaves two at best,
// and both stay silent.
TEST(NautaroScreenTest, AScatterOnlyFromTheThirdReelHasNoSound) {
    const Screen screen = screenFromRows({0, 0, scatter, 1, scatter}, {2, 3, 4, 5, 6}, {1, 1, 0, 0, 0});
    EXPECT_EQ(nautaroMath().triggerStops(screen), (std::array<int, 5>{}));
}

TEST(NautaroDrawTest, ScattersNeverLandOnTheSecondOrFourthReel) {
    EXPECT_EQ(nautaroMath().slotsDistribution().size(), 128U);
    EXPECT_EQ(nautaroMath().screenDraw(base)[0].lastIndex, 118);
    EXPECT_EQ(nautaroMath().screenDraw(free)[0].lastIndex, 127);
    RandomSource random(61);
    for (int i = 0; i < 20000; ++i) {
        // The index cycles through base, free and null screens.
        const Screen screen = i % 3 == 2 ? nautaroMath().getRandomNullSlots(base, random)
                                         : nautaroMath().getRandomSlots(i % 3 == 0 ? base : free, random, i % 2);
        ASSERT_FALSE(test::reelHolds(screen, 1, scatter));
        ASSERT_FALSE(test::reelHolds(screen, 3, scatter));
        ASSERT_NE(nautaroMath().getRandomSlot(0, 1 + 2 * (i % 2), free, random, i % 2), scatter);
    }
}

TEST(NautaroDrawTest, NullScreensPayNothingEvenWithScattersAsWilds) {
    RandomSource random(62);
    for (int i = 0; i < 3000; ++i) {
        const Screen screen = nautaroMath().getRandomNullSlots(free, random);
        ASSERT_EQ(nautaroMath().getWin(screen, 9, free), 0);
        ASSERT_LT(test::countOf(screen, scatter), 3);
    }
}

// Paid is put back after each spin without an award, so wins from earlier tries do not pile up.
SpinOutcome decideUntilAward(NautaroProperties& state, const SlotAccount& account, RandomSource& random) {
    const Money paidBefore = state.paid();
    for (int i = 0; i < 200000; ++i) {
        SpinOutcome outcome = nautaroMath().getScrollingGameResult(state, account, random);
        if (outcome.awarded) {
            return outcome;
        }
        state.setPaid(paidBefore);
    }
    ADD_FAILURE() << "no award";
    return {};
}

TEST(NautaroDecisionTest, AwardsTenAndTenMoreInFreeGames) {
    NautaroProperties state;
    const PlainSlotAccount account(0, 1e12);
    RandomSource random(63);
    decideUntilAward(state, account, random);
    EXPECT_EQ(state.freeGames, 10);
    EXPECT_EQ(state.paid(), nautaroMath().getWin(state.slots, 9, base));
    state.setPaid(0);
    // With ten games already awarded, these decisions are free spins, and their win is paid
    // without a multiplier.
    state.freeGame = 3;
    decideUntilAward(state, account, random);
    EXPECT_EQ(state.freeGames, 20);
    EXPECT_EQ(state.paid(), nautaroMath().getWin(state.slots, 9, free));
}

}  // namespace
}  // namespace qs
