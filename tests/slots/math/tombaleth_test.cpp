/*
 * Tests a game in which the book is both wild and scatter, and in which free games add a bonus
 * symbol that pays from anywhere. Line and screen pays are checked on fixed screens, then drawing
 * and decisions with fixed seeds, then whole rounds. The bonus symbol travels in the game state
 * and the spin context, where -1 means none. It is chosen at the first award, kept through a
 * further award and cleared when the round ends.
 */
#include "slots/games/tombaleth/math/tombaleth_math.h"

#include "slots/engine/math/slot_round.h"
#include "slots/engine/math/win_actions.h"
#include "slots/math/screen_builder.h"

#include <gtest/gtest.h>

namespace qs {
namespace {

using test::screenFromRows;

constexpr int book = TombalethMath::book;

struct LineCase {
    Line line;
    LineWin expected;
};

class TombalethLineTest : public testing::TestWithParam<LineCase> {};

// The whole result is compared, so a losing line must still report what it read: 0, 0, 1, 1, 1
// gives two of symbol 0 with pay 0. The book in 5, book, 5 completes three 5s for a plain 30.
TEST_P(TombalethLineTest, BooksStandInWithoutDoubling) {
    EXPECT_EQ(tombalethMath().getLineWin(GetParam().line), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TombalethLineTest,
    testing::Values(
        // Three books read as three of symbol 8, which beats four of symbol 0.
        LineCase{{book, book, book, 0, 1}, {100, book, 3}},
        LineCase{{book, 7, 7, 7, 7}, {2000, 7, 5}},
        LineCase{{book, book, book, book, book}, {5000, book, 5}},
        // Two books pay 10 from row 8; three of symbol 2 would pay only 5.
        LineCase{{book, book, 2, 3, 4}, {10, book, 2}},
        LineCase{{5, book, 5, 6, 6}, {30, 5, 3}},
        LineCase{{0, 0, 1, 1, 1}, {0, 0, 2}}));

TEST(TombalethScreenTest, FiveBooksOnALinePayTheLineAndTheScatter) {
    const Screen screen = screenFromRows({0, 1, 2, 3, 4}, {book, book, book, book, book}, {5, 6, 7, 8, 0});
    EXPECT_EQ(tombalethMath().anywherePay(screen, 9, {}), 200 * 9);
    EXPECT_EQ(lineResults(tombalethMath(), screen, 1, {})[0].win.pay, 5000);
}

// onReels marks the reels that show the symbol in the middle row. The pay is per line and gets
// multiplied by nine in the check.
struct BonusCase {
    int bonusSymbol;
    std::array<bool, 5> onReels;
    int anywherePayPerLine;
};

// Gaps between the reels do not matter, only how many reels show the symbol. Symbol 0 gives
// nothing for two and 5 for three, while symbol 8 already gives 10 for two.
TEST(TombalethScreenTest, BonusSymbolPaysAnywhereFromItsFirstPayingCount) {
    const BonusCase cases[] = {
        {0, {true, false, true, false, false}, 0},
        {0, {true, false, true, false, true}, 5},
        {0, {false, true, false, true, true}, 5},
        {8, {true, false, false, false, true}, 10},
        {5, {false, true, true, true, true}, 100},
    };
    for (const BonusCase& c : cases) {
        // Rows without the bonus symbol hold symbols that pay nothing anywhere.
        std::array<int, 5> middle{};
        for (int reel = 0; reel < 5; ++reel) {
            middle[reel] = c.onReels[reel] ? c.bonusSymbol : (reel % 2 == 0 ? 1 : 2);
        }
        // The top and bottom rows are five of a kind, yet anywherePay has to leave them out
        // because it counts no line wins.
        const Screen screen = screenFromRows({3, 3, 3, 3, 3}, middle, {4, 4, 4, 4, 4});
        const SpinContext context{.bonusSymbol = c.bonusSymbol};
        EXPECT_EQ(tombalethMath().anywherePay(screen, 9, context), c.anywherePayPerLine * 9) << c.bonusSymbol;
        EXPECT_EQ(tombalethMath().anywherePay(screen, 9, {}), 0);
    }
}

// Amounts are table pays times the bet: five of symbol 8 pay 5000, so bet 2 shows 10000. Symbol 0
// has no entry for two because that count pays nothing.
TEST(TombalethPaymentsTextTest, ListsTheCountsThatPayFromFiveDown) {
    EXPECT_EQ(getBonusSymbolPaymentsText(0, 1), "5 - 100\n4 - 25\n3 - 5\n");
    EXPECT_EQ(getBonusSymbolPaymentsText(8, 2), "5 - 10000\n4 - 2000\n3 - 200\n2 - 20\n");
}

// Both modes reach all 247 entries, indices 0 to 246, on each reel.
TEST(TombalethDrawTest, FreeGamesDrawFromTheSameList) {
    EXPECT_EQ(tombalethMath().slotsDistribution().size(), 247U);
    const ScreenDraw base = tombalethMath().screenDraw({});
    const ScreenDraw free = tombalethMath().screenDraw(SpinContext{.freeGamesTotal = 30});
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_EQ(base[reel].lastIndex, 246);
        EXPECT_EQ(free[reel].lastIndex, 246);
    }
}

TEST(TombalethDrawTest, NullScreensNeverPayTheirBonusSymbol) {
    RandomSource random(31);
    // Starts at -1 to cover the base game, which has no bonus symbol, before trying each of the
    // symbols 0 to 8.
    for (int bonusSymbol = -1; bonusSymbol <= 8; ++bonusSymbol) {
        const SpinContext context{.bonusSymbol = bonusSymbol};
        for (int i = 0; i < 300; ++i) {
            const Screen screen = tombalethMath().getRandomNullSlots(context, random);
            ASSERT_EQ(tombalethMath().getWin(screen, 9, context), 0);
            ASSERT_LE(test::countOf(screen, book), 2);
            if (bonusSymbol >= 0) {
                const int count = test::countOf(screen, bonusSymbol);
                // Pay rows start at a count of one, hence count - 1; the test for zero comes first
                // so that the index never becomes -1. Symbol 0 may therefore show twice, but
                // symbol 8 only once.
                ASSERT_TRUE(count == 0 || tombalethTables().payTable[bonusSymbol][count - 1] == 0);
            }
        }
    }
}

// Seeded decisions until one awards free games; the paid win of other free spins is undone.
SpinOutcome decideUntilAward(TombalethProperties& state, const SlotAccount& account, RandomSource& random) {
    const Money paidBefore = state.paid();
    for (int i = 0; i < 200000; ++i) {
        SpinOutcome outcome = tombalethMath().getScrollingGameResult(state, account, random);
        if (outcome.awarded) {
            return outcome;
        }
        state.setPaid(paidBefore);
    }
    ADD_FAILURE() << "no award";
    return {};
}

TEST(TombalethDecisionTest, AwardChoosesTheBonusSymbolAfterThePay) {
    TombalethProperties state;
    state.betPerLine = 2;
    const PlainSlotAccount account(0, 1e12);
    RandomSource random(32);
    decideUntilAward(state, account, random);
    EXPECT_EQ(state.freeGames, 10);
    // The choice must fall on symbols 0 to 8, so the -1 that stands for none is gone after the
    // award.
    EXPECT_GE(state.bonusSymbol, 0);
    EXPECT_LE(state.bonusSymbol, 8);
    EXPECT_GE(test::countOf(state.slots, book), 3);
    // The awarding spin is paid without the bonus symbol.
    EXPECT_EQ(state.paid(), tombalethMath().getWin(state.slots, 9, {}) * 2);
}

// The award adds ten games to the running ten, giving 20, and does not choose again. The win of
// that spin, with symbol 6 paying anywhere, goes on top of the 30 already held.
TEST(TombalethDecisionTest, AwardInFreeGamesKeepsTheBonusSymbol) {
    TombalethProperties state;
    state.freeGames = 10;
    state.freeGame = 4;
    state.bonusSymbol = 6;
    state.setPaid(30);
    const PlainSlotAccount account(0, 1e12);
    RandomSource random(33);
    decideUntilAward(state, account, random);
    EXPECT_EQ(state.freeGames, 20);
    EXPECT_EQ(state.bonusSymbol, 6);
    EXPECT_EQ(state.paid(), 30 + tombalethMath().getWin(state.slots, 9, SpinContext{.bonusSymbol = 6}));
}

// playRound plays the free games to their end before it returns, so the state must then be ready
// for a base spin. One awarded round is enough, and reaching the end of the loop without one is a
// failure.
TEST(TombalethRoundTest, RoundEndClearsTheBonusSymbol) {
    TombalethProperties state;
    PlainSlotAccount account(1000000000, 1e12);
    SlotRound round(tombalethMath(), state, account);
    RandomSource random(34);
    for (int i = 0; i < 100000; ++i) {
        if (round.playRound(random).awarded) {
            EXPECT_EQ(state.bonusSymbol, -1);
            EXPECT_EQ(state.freeGames, 0);
            return;
        }
    }
    ADD_FAILURE() << "no award";
}

TEST(TombalethStopSoundTest, BooksStopWithSuspenseInTheirOrder) {
    // The numbering counts books and not reels, so the second book gets 2 although it is on the
    // third reel.
    const Screen screen = screenFromRows({0, 0, 0, 0, 0}, {book, 1, book, 1, 1}, {2, 2, 2, 2, 2});
    EXPECT_EQ(tombalethMath().triggerStops(screen), (std::array<int, 5>{1, 0, 2, 0, 0}));
}

}  // namespace
}  // namespace qs
