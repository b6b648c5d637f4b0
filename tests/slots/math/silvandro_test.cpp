/*
 * Tests a game whose scatters start sets of ten free games, with the multiplier rising from one
 * set to the next. Direct calls check draw ranges, stops and pays, then seeded decisions run until
 * an award to show how the state changes, and full rounds check the counters that span several
 * sets. The state object carries winnings, counters and multiplier from one decision to the next,
 * so several tests put it back between passes.
 */
#include "slots/games/silvandro/math/silvandro_math.h"

#include "slots/engine/math/slot_round.h"
#include "slots/math/screen_builder.h"

#include <gtest/gtest.h>

namespace qs {
namespace {

using test::screenFromRows;

constexpr int scatter = 9;

// The base game draws from indices 0 to 122 and free games from 0 to 129, which adds the seven
// entries at the end. The mask keeps the scatter off reel 3 in the base game.
TEST(SilvandroDrawTest, FreeGamesAddSevenScatterEntries) {
    EXPECT_EQ(silvandroMath().slotsDistribution().size(), 130U);
    EXPECT_EQ(silvandroMath().screenDraw({})[2].lastIndex, 122);
    EXPECT_EQ(silvandroMath().screenDraw(SpinContext{.freeGamesTotal = 10})[2].lastIndex, 129);
    EXPECT_TRUE(silvandroMath().screenDraw({})[3].excluded & symbolBit(scatter));
}

// Scatters on reels 0, 2 and 4 get 1, 2 and 3, while the reels between keep 0. They bring no pay
// of their own.
TEST(SilvandroScreenTest, ScattersSoundByTheirOrder) {
    const Screen screen = screenFromRows({scatter, 0, scatter, 1, scatter}, {2, 3, 4, 5, 6}, {0, 1, 0, 1, 0});
    EXPECT_EQ(silvandroMath().triggerStops(screen), (std::array<int, 5>{1, 0, 2, 0, 3}));
    EXPECT_EQ(silvandroMath().getWin(screen, 9, {}), 0);
}

TEST(SilvandroScreenTest, FourOfSymbolZeroPayTwenty) {
    const Screen screen = screenFromRows({1, 2, 3, 4, 5}, {0, 0, 0, 0, 6}, {2, 3, 4, 5, 7});
    EXPECT_EQ(silvandroMath().getWin(screen, 1, {}), 20);
}

SpinOutcome decideUntilAward(SilvandroProperties& state, const SlotAccount& account, RandomSource& random) {
    const Money paidBefore = state.paid();
    for (int i = 0; i < 200000; ++i) {
        SpinOutcome outcome = silvandroMath().getScrollingGameResult(state, account, random);
        if (outcome.awarded) {
            return outcome;
        }
        // Wins of free spins pile up in paid, so a pass without an award is rolled back; the
        // awarding pass keeps its win for the caller to check.
        state.setPaid(paidBefore);
    }
    ADD_FAILURE() << "no award";
    return {};
}

TEST(SilvandroDecisionTest, FirstAwardStartsTenFreeGamesAtTwo) {
    SilvandroProperties state;
    state.freeGamesMulti = 5;  // left over from an earlier round
    const PlainSlotAccount account(0, 1e12);
    RandomSource random(71);
    decideUntilAward(state, account, random);
    EXPECT_EQ(state.freeGames, 10);
    EXPECT_EQ(state.freeGame, 0);
    EXPECT_EQ(state.freeGamesMulti, 2);
}

// The award does not lengthen the running set: freeGame returns to 0 and freeGames stays at 10,
// while freeGamesTotal keeps the 4 already counted.
TEST(SilvandroDecisionTest, AwardInFreeGamesStartsAFreshSetAtTheNextMultiplier) {
    SilvandroProperties state;
    state.freeGames = 10;
    state.freeGame = 4;
    state.freeGamesTotal = 4;
    state.freeGamesMulti = 2;
    state.setPaid(12);
    const PlainSlotAccount account(0, 1e12);
    RandomSource random(72);
    decideUntilAward(state, account, random);
    // That spin is paid at the old multiplier.
    EXPECT_EQ(state.paid(), 12 + 2 * silvandroMath().getWin(state.slots, 9, SpinContext{.freeGamesTotal = 10}));
    EXPECT_EQ(state.freeGamesMulti, 3);
    EXPECT_EQ(state.freeGame, 0);
    EXPECT_EQ(state.freeGames, 10);
    EXPECT_EQ(state.freeGamesTotal, 4);
}

TEST(SilvandroDecisionTest, FreeSpinsPayTimesTheMultiplier) {
    SilvandroProperties state;
    state.freeGames = 10;
    state.freeGamesMulti = 3;
    const PlainSlotAccount account(0, 1e12);
    RandomSource random(73);
    for (int i = 0; i < 500; ++i) {
        // An award in the previous pass would have raised the multiplier, so both values are set
        // back first.
        state.freeGames = 10;
        state.freeGamesMulti = 3;
        const Money before = state.paid();
        const SpinOutcome outcome = silvandroMath().getScrollingGameResult(state, account, random);
        if (!outcome.awarded) {
            ASSERT_EQ(state.paid() - before, 3 * outcome.screenWin);
        }
    }
}

TEST(SilvandroDecisionTest, BaseGameAcceptsOnlyWinsWithinTheBank) {
    SilvandroProperties state;
    PlainSlotAccount account(0, 150.0);
    account.payoutPercentage = 124;
    RandomSource random(74);
    for (int i = 0; i < 3000; ++i) {
        silvandroMath().getScrollingGameResult(state, account, random);
        // A win needs ten times its amount in the bank, so a bank of 150 allows at most 15.
        ASSERT_LE(state.paid() * 10, 150);
        // Clears any award of this pass, so that the next decision is a base game again.
        silvandroMath().endFreeGames(state);
    }
}

// More than ten free spins in one round means a second set was won, and the multiplier is then at
// least 3. The test ends at the first such round. The multiplier outlives the round, unlike
// freeGamesTotal.
TEST(SilvandroRoundTest, FreeGamesTotalCountsAcrossSetsAndEndsAtZero) {
    SilvandroProperties state;
    PlainSlotAccount account(1000000000, 1e12);
    SlotRound round(silvandroMath(), state, account);
    RandomSource random(75);
    for (int i = 0; i < 200000; ++i) {
        const RoundSummary summary = round.playRound(random);
        EXPECT_EQ(state.freeGamesTotal, 0);
        if (summary.awarded) {
            EXPECT_GE(summary.freeSpins, 10);
            EXPECT_GE(state.freeGamesMulti, 2);
            if (summary.freeSpins > 10) {
                EXPECT_GE(state.freeGamesMulti, 3);
                return;
            }
        }
    }
    ADD_FAILURE() << "no round with a second set";
}

// 21 and 31 take the singular word, while 11 keeps the plural although it ends in 1.
TEST(SilvandroTextTest, EndMessageCountsTheFreeGamesPlayed) {
    EXPECT_EQ(freeGamesPlayedText(10), "10 free games played");
    EXPECT_EQ(freeGamesPlayedText(21), "21 free game played");
    EXPECT_EQ(freeGamesPlayedText(11), "11 free games played");
    EXPECT_EQ(freeGamesPlayedText(31), "31 free game played");
}

}  // namespace
}  // namespace qs
