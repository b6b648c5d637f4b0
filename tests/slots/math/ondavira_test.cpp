/*
 * Tests the Ondavira math from the inside out: single lines, fixed screens, the symbol
 * distribution, seeded draws, the decision on a whole spin, the helpers for showing wins, and last
 * the money moved by a round. Later tests take getWin as their yardstick, so the fixed lines and
 * screens near the top carry the rest. One state object runs through each decision:
 * getScrollingGameResult reads its free games, bet and paid sum, then writes the screen, the win
 * and any award back. Loops over decisions therefore reset part of that state between spins. Seeds
 * are fixed, so a failure repeats.
 */
#include "slots/games/ondavira/math/ondavira_math.h"

#include "slots/engine/math/slot_round.h"
#include "slots/engine/math/win_actions.h"
#include "slots/math/screen_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qs {
namespace {

using test::screenFromRows;

// The scatter has the highest number, so it stands last in the sorted distribution, and a lower
// last index removes scatters first and leaves the other weights alone.
constexpr int wild = 11;
constexpr int scatter = 12;

struct LineCase {
    Line line;
    // In order: the pay at bet 1, the symbol paid, and the number of reels it covers from the
    // left.
    LineWin expected;
};

class OndaviraLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(OndaviraLineTest, EvaluatesLikeThePayTable) {
    const LineWin result = ondaviraMath().getLineWin(GetParam().line);
    EXPECT_EQ(result.pay, GetParam().expected.pay);
    // Symbol and length are compared only for a line that pays; for a losing line the test leaves
    // them open.
    if (GetParam().expected.pay > 0) {
        EXPECT_EQ(result, GetParam().expected);
    }
}

// Combinations count from the first reel: 1 1 2 2 2 pays nothing, because the three 2s start too
// late and two 1s are too few, while 9 9 4 4 4 is paid for its pair of 9s alone.
INSTANTIATE_TEST_SUITE_P(
    Lines, OndaviraLineTest,
    testing::Values(
        // Wilds alone pay 10, three of 0 with wilds pay 5 x 2: the tie goes to the longer.
        LineCase{{wild, wild, 0, 5, 6}, {10, 0, 3}},
        LineCase{{wild, wild, wild, 9, 9}, {1500, 9, 5}},
        // Four wilds beat five of symbol 0 doubled.
        LineCase{{wild, wild, wild, wild, 0}, {2500, wild, 4}},
        // The scatter ends the combination.
        LineCase{{0, wild, scatter, 0, 0}, {4, 0, 2}},
        LineCase{{wild, scatter, scatter, scatter, scatter}, {0, 0, 0}},
        LineCase{{scatter, scatter, scatter, scatter, scatter}, {0, 0, 0}},
        LineCase{{wild, wild, wild, wild, wild}, {9000, wild, 5}},
        LineCase{{3, wild, 3, 3, 7}, {50, 3, 4}},
        LineCase{{1, 1, 1, 2, 2}, {5, 1, 3}},
        LineCase{{1, 1, 2, 2, 2}, {0, 0, 0}},
        LineCase{{9, 9, 4, 4, 4}, {2, 9, 2}},
        LineCase{{wild, 9, wild, 9, 5}, {250, 9, 4}}));

// The scatters stand on reels 0, 2 and 4, so no line links them. They pay 5 for each active line:
// 5 x 9 = 45, and 5 on one line. That getWin equals anywherePay shows that no line adds anything
// here.
TEST(OndaviraScreenTest, ThreeScattersPayAnywhereTimesTheLines) {
    const Screen screen = screenFromRows({0, 1, 2, 3, 4}, {scatter, 6, scatter, 7, scatter}, {5, 8, 9, 10, 1});
    EXPECT_EQ(ondaviraMath().anywherePay(screen, 9, {}), 45);
    EXPECT_EQ(ondaviraMath().getWin(screen, 9, {}), 45);
    EXPECT_EQ(ondaviraMath().getWin(screen, 1, {}), 5);
    EXPECT_TRUE(ondaviraMath().awards(screen));
}

TEST(OndaviraScreenTest, OnlyActiveLinesPay) {
    // Five of symbol 4 on the top row, which is line 2.
    const Screen screen = screenFromRows({4, 4, 4, 4, 4}, {0, 1, 2, 3, 5}, {6, 7, 8, 9, 10});
    EXPECT_EQ(ondaviraMath().getWin(screen, 1, {}), 0);
    EXPECT_EQ(ondaviraMath().getWin(screen, 3, {}), 125);
}

// The 19 scatters fill indices 336 to 354, and index 335 is the last other symbol. The weight test
// below relies on this layout, since it reads a scatter weight from the last index alone.
TEST(OndaviraDistributionTest, HoldsTheScatterLast) {
    const auto& distribution = ondaviraMath().slotsDistribution();
    ASSERT_EQ(distribution.size(), 355U);
    EXPECT_TRUE(std::all_of(distribution.end() - 19, distribution.end(), [](int s) { return s == scatter; }));
    EXPECT_NE(distribution[355 - 20], scatter);
    EXPECT_TRUE(std::is_sorted(distribution.begin(), distribution.end()));
    EXPECT_EQ(ondaviraMath().bonusSlotWeight(), 19);
}

// In free games the weight is 20 less the number of awards, where the total divided by 15 is
// rounded to the nearest whole: 22 counts as one award (weight 19), 23 as two (weight 18). It
// stops at 1, reached at 19 awards and still held at 40. The base game has a weight of its own,
// 344 + 1 - 336 = 9.
TEST(OndaviraDistributionTest, ScatterWeightDropsWithEachFurtherAward) {
    struct Case {
        int freeGamesTotal;
        int lastIndex;  // the scatter's weight is lastIndex + 1 - 336
    };
    for (const Case& c : {Case{0, 344}, Case{15, 354}, Case{30, 353}, Case{45, 352}, Case{22, 354},
                          Case{23, 353}, Case{15 * 18, 337}, Case{15 * 19, 336}, Case{15 * 40, 336}}) {
        const ScreenDraw draw = ondaviraMath().screenDraw(SpinContext{.freeGamesTotal = c.freeGamesTotal});
        for (const ReelDraw& reel : draw) {
            EXPECT_EQ(reel.lastIndex, c.lastIndex) << c.freeGamesTotal;
            // No symbol is barred on any reel; the scatter is thinned by the last index only.
            EXPECT_EQ(reel.excluded, 0U);
        }
    }
}

TEST(OndaviraDrawTest, ColumnsNeverRepeatASymbol) {
    RandomSource random(7);
    for (int i = 0; i < 20000; ++i) {
        // Cycles through the base game and totals of 15 and 30, with both values of the last
        // argument, so that different scatter weights and both ways of drawing are covered.
        const Screen screen = ondaviraMath().getRandomSlots(SpinContext{.freeGamesTotal = 15 * (i % 3)}, random, i % 2);
        ASSERT_TRUE(test::columnsAreDistinct(screen));
    }
}

TEST(OndaviraDrawTest, BaseGameDrawsHitTheScatterAtItsBaseWeight) {
    RandomSource random(11);
    const SpinContext base;
    int scatters = 0;
    constexpr int draws = 200000;
    for (int i = 0; i < draws; ++i) {
        scatters += ondaviraMath().getRandomSlot(0, 0, base, random, i % 2) == scatter ? 1 : 0;
    }
    // 9 of 345; four standard deviations is about 0.0014.
    EXPECT_NEAR(static_cast<double>(scatters) / draws, 9.0 / 345.0, 0.0015);
}

// The mask bars symbols from both ends of the distribution, the first four and the scatter, so a
// draw that only moved its bounds on one side would be caught.
TEST(OndaviraDrawTest, ExclusionListIsNeverDrawn) {
    RandomSource random(3);
    const SymbolMask excluded = symbolBit(0) | symbolBit(1) | symbolBit(2) | symbolBit(3) | symbolBit(scatter);
    for (int i = 0; i < 5000; ++i) {
        const int symbol = ondaviraMath().getRandomSlot(excluded, 2, {}, random);
        ASSERT_FALSE(excluded & symbolBit(symbol)) << symbol;
    }
}

// Wins are read on nine lines, so the screen pays nothing on any smaller number of lines either.
// At most one scatter keeps it well short of the three that pay and award.
TEST(OndaviraDrawTest, NullScreensPayNothingAndHoldAtMostOneScatter) {
    RandomSource random(5);
    for (int i = 0; i < 3000; ++i) {
        const Screen screen = ondaviraMath().getRandomNullSlots({}, random);
        ASSERT_EQ(ondaviraMath().getWin(screen, 9, {}), 0);
        ASSERT_LE(test::countOf(screen, scatter), 1);
        ASSERT_TRUE(test::columnsAreDistinct(screen));
    }
}

// A pooled draw lowers the pool's count by one, so an unchanged count shows that building the
// screen took nothing from it. The pool is filled first to give the count something to lose.
TEST(OndaviraDrawTest, NullScreensUsePlainDrawsOnly) {
    RandomSource random(5);
    static_cast<void>(random.rand(false));  // fills the pool
    const std::size_t before = random.poolRemaining();
    static_cast<void>(ondaviraMath().getRandomNullSlots({}, random));
    EXPECT_EQ(random.poolRemaining(), before);
}

struct StopSoundCase {
    std::array<bool, 5> scatterReels;
    // For each reel, the running number of its scatter, or 0 for an ordinary stop.
    std::array<int, 5> expected;
};

// A scatter is numbered if the scatters so far, itself included, plus the reels still to stop make
// at least three. With scatters on reels 1 and 4, the first gets 1 (1 + 3 reels left), but the
// second gets 0 (2 + 0). With reels 3 and 4 even the first gets 0, since 1 + 1 is only two.
TEST(OndaviraStopSoundTest, ScattersStopWithSuspenseWhileThreeCanStillBeReached) {
    const StopSoundCase cases[] = {
        {{true, true, true, false, false}, {1, 2, 3, 0, 0}},
        {{false, false, false, true, true}, {0, 0, 0, 0, 0}},
        {{true, false, false, true, true}, {1, 0, 0, 2, 3}},
        {{false, true, false, false, true}, {0, 1, 0, 0, 0}},
        {{false, false, true, true, false}, {0, 0, 1, 2, 0}},
        {{true, true, true, true, true},
         {1, 2, 3, 4, 5}},
    };
    for (const StopSoundCase& c : cases) {
        std::array<int, 5> middle{0, 1, 2, 3, 4};
        for (int reel = 0; reel < 5; ++reel) {
            if (c.scatterReels[reel]) {
                middle[reel] = scatter;
            }
        }
        // The outer rows hold no scatter, so the middle row alone decides which reels count.
        const Screen screen = screenFromRows({5, 5, 5, 5, 5}, middle, {6, 6, 6, 6, 6});
        EXPECT_EQ(ondaviraMath().triggerStops(screen), c.expected);
    }
}

// --- The decision -------------------------------------------------------------

// A percentage equal to the divisor turns the null-spin chance off.
PlainSlotAccount accountWithoutNullSpins(double maxWin) {
    PlainSlotAccount account(100000, maxWin);
    account.payoutPercentage = 131;
    return account;
}

// Even a win of 0 is more than a bank of -1, so no candidate can be accepted. The decision gives
// up after 1001 candidates and shows a screen that pays nothing. Such a spin is reported as
// refused and not as a null spin, a chance this account has turned off.
TEST(OndaviraDecisionTest, NegativeBankRefusesEveryCandidateAndShowsANullScreen) {
    OndaviraProperties state;
    const PlainSlotAccount account = accountWithoutNullSpins(-1.0);
    RandomSource random(1);
    for (int i = 0; i < 20; ++i) {
        const SpinOutcome outcome = ondaviraMath().getScrollingGameResult(state, account, random);
        EXPECT_TRUE(outcome.refused);
        EXPECT_FALSE(outcome.nullSpin);
        EXPECT_EQ(outcome.candidates, 1001);
        EXPECT_EQ(ondaviraMath().getWin(state.slots, 9, {}), 0);
        EXPECT_EQ(state.paid(), 0);
        EXPECT_EQ(state.freeGames, 0);
    }
}

// The bank is held against the whole sum of the round, so with 100 already paid even a screen
// worth 0 is over the limit. The refusal must cost the player only the new win, not the sum
// collected before.
TEST(OndaviraDecisionTest, FreeSpinsOverTheBankKeepThePaidWin) {
    OndaviraProperties state;
    state.freeGames = 15;
    state.freeGame = 1;
    state.setPaid(100);  // 1000 money units against a bank of 999
    const PlainSlotAccount account(0, 999.0);
    RandomSource random(2);
    for (int i = 0; i < 14; ++i) {
        const SpinOutcome outcome = ondaviraMath().getScrollingGameResult(state, account, random);
        EXPECT_TRUE(outcome.refused);
        EXPECT_EQ(state.paid(), 100);
        EXPECT_EQ(ondaviraMath().getWin(state.slots, 9, {}), 0);
    }
}

TEST(OndaviraDecisionTest, AcceptedScreensFitTheBank) {
    OndaviraProperties state;
    state.betPerLine = 2;
    const PlainSlotAccount account = accountWithoutNullSpins(200.0);  // 20 credits at most
    RandomSource random(3);
    int wins = 0;
    for (int i = 0; i < 2000; ++i) {
        const SpinOutcome outcome = ondaviraMath().getScrollingGameResult(state, account, random);
        ASSERT_LE(state.paid() * 10, 200);
        // Holds only for a base spin, where the paid sum is set afresh to the screen's win times
        // the bet of 2; in free games it would add up.
        EXPECT_EQ(state.paid(), ondaviraMath().getWin(state.slots, 9, {}) * 2);
        EXPECT_EQ(outcome.win, state.paid());
        wins += state.paid() > 0 ? 1 : 0;
        // Keeps the next decision a base spin.
        state.freeGames = 0;
    }
    // Without a single win the limit above would hold trivially.
    EXPECT_GT(wins, 0);
}

// Plays seeded decisions until one awards free games.
SpinOutcome decideUntilAward(OndaviraProperties& state, const SlotAccount& account, RandomSource& random) {
    // The sum to return to after a free spin without an award, so that the caller sees only the
    // awarding spin's win added to it.
    const Money paidBefore = state.paid();
    for (int i = 0; i < 100000; ++i) {
        const int freeGamesBefore = state.freeGames;
        SpinOutcome outcome = ondaviraMath().getScrollingGameResult(state, account, random);
        if (outcome.awarded) {
            return outcome;
        }
        // A non-fatal check, because the fatal ones of GoogleTest cannot be used in a function
        // that returns a value.
        EXPECT_EQ(state.freeGames, freeGamesBefore);
        // Free spins add to the paid sum, so it is put back here; a base spin replaces the sum and
        // needs no reset.
        if (state.freeGames != 0) {
            state.setPaid(paidBefore);
        }
    }
    ADD_FAILURE() << "no award in 100000 spins";
    return {};
}

TEST(OndaviraDecisionTest, TriggerAwardsFifteenAndIsPaidWithoutTheMultiplier) {
    OndaviraProperties state;
    state.betPerLine = 2;
    const PlainSlotAccount account = accountWithoutNullSpins(1e12);
    RandomSource random(4);
    const SpinOutcome outcome = decideUntilAward(state, account, random);
    EXPECT_EQ(state.freeGames, 15);
    EXPECT_GE(test::countOf(state.slots, scatter), 3);
    EXPECT_EQ(state.paid(), ondaviraMath().getWin(state.slots, 9, {}) * 2);
    EXPECT_GE(state.paid(), 90);  // the scatters alone pay 5 x 9 x 2
    // A scatter on the first reel is numbered whatever follows, since four more reels can still
    // bring the total to three. So 0 there means exactly that the reel holds none.
    EXPECT_EQ(outcome.triggerStops[0] == 0, !test::reelHolds(state.slots, 0, scatter));
}

// The screen is read with a total of 15, the one in force when it was drawn, not the 30 after the
// award. The lower bound is the scatters' own part: 5 x 9 lines, tripled, is 135 on top of the 40
// held before.
TEST(OndaviraDecisionTest, RetriggerAddsFifteenAndPaysTheFreeSpinTripled) {
    OndaviraProperties state;
    state.freeGames = 15;
    state.freeGame = 15;
    state.setPaid(40);
    const PlainSlotAccount account(0, 1e12);
    RandomSource random(5);
    decideUntilAward(state, account, random);
    EXPECT_EQ(state.freeGames, 30);
    const SpinContext context{.freeGamesTotal = 15};
    EXPECT_EQ(state.paid(), 40 + 3 * ondaviraMath().getWin(state.slots, 9, context));
    EXPECT_GE(state.paid(), 40 + 135);
}

TEST(OndaviraDecisionTest, NullSpinRateMatchesTheDivisor) {
    OndaviraProperties state;
    const PlainSlotAccount account(0, 1e12);
    RandomSource random(6);
    constexpr int spins = 200000;
    int nullSpins = 0;
    for (int i = 0; i < spins; ++i) {
        nullSpins += ondaviraMath().getScrollingGameResult(state, account, random).nullSpin ? 1 : 0;
        // Free spins are never forced null, so an award left standing would pull the measured rate
        // down.
        state.freeGames = 0;
    }
    // 36/131; the tolerance is about five standard deviations.
    EXPECT_NEAR(static_cast<double>(nullSpins) / spins, 1.0 - 95.0 / 131.0, 0.005);
}

TEST(OndaviraDecisionTest, FreeSpinsAreNeverForcedNull) {
    OndaviraProperties state;
    const PlainSlotAccount account(0, 1e12);
    RandomSource random(8);
    for (int i = 0; i < 2000; ++i) {
        // Set anew on each pass, since a further award raises it.
        state.freeGames = 15;
        EXPECT_FALSE(ondaviraMath().getScrollingGameResult(state, account, random).nullSpin);
    }
}

// --- Presentation helpers -------------------------------------------------------

TEST(OndaviraWinActionTest, FiveWildsPayOneLineAtTheTopPay) {
    const Screen screen = screenFromRows({0, 1, 2, 3, 4}, {wild, wild, wild, wild, wild}, {5, 6, 7, 8, 9});
    // The arguments after the screen are lines, bet and multiplier: 9000 x 2 x 1 = 18000. Cells
    // are numbered reel by reel, three to a reel, so the middle row is 1, 4, 7, 10, 13.
    const std::vector<WinAction> actions = winActions(ondaviraMath(), screen, 1, 2, 1, {});
    ASSERT_EQ(actions.size(), 1U);
    EXPECT_EQ(actions[0].win, 18000);
    EXPECT_EQ(actions[0].cells, (std::vector<int>{1, 4, 7, 10, 13}));
}

TEST(OndaviraWinActionTest, FourOfThreeWithAWildAtBetFiveArePaidDoubled) {
    const Screen screen = screenFromRows({0, 1, 2, 4, 5}, {3, wild, 3, 3, 7}, {6, 7, 8, 9, 10});
    const std::vector<WinAction> actions = winActions(ondaviraMath(), screen, 1, 5, 1, {});
    ASSERT_EQ(actions.size(), 1U);
    // The line is worth 50 with the wild's doubling already in it, times the bet of 5.
    EXPECT_EQ(actions[0].win, 250);
}

// Both sides must scale alike: the actions carry bet 3 and multiplier 3, while getWin knows
// neither, hence the factor 9. Drawing with a free-games total of 15 gives the scatter its highest
// weight, so more screens have a scatter action to place.
TEST(OndaviraWinActionTest, ActionsAddUpToTheScreenWinWithTheScatterLast) {
    RandomSource random(9);
    const SpinContext context{.freeGamesTotal = 15};
    for (int i = 0; i < 2000; ++i) {
        const Screen screen = ondaviraMath().getRandomSlots(context, random);
        const std::vector<WinAction> actions = winActions(ondaviraMath(), screen, 9, 3, 3, context);
        int sum = 0;
        for (std::size_t a = 0; a < actions.size(); ++a) {
            sum += actions[a].win;
            if (actions[a].type == WinActionType::scatter) {
                EXPECT_EQ(a, actions.size() - 1);
            }
        }
        ASSERT_EQ(sum, ondaviraMath().getWin(screen, 9, context) * 9);
    }
}

// The multiplier is worked out from the state alone. A total of 15 with an awarding screen can
// only be the base spin that started the round, so it shows 1. At 30 the same screen is a free
// spin that awarded again and shows 3.
TEST(OndaviraWinActionTest, TheAwardingSpinIsShownWithoutTheMultiplier) {
    const Screen scatters = screenFromRows({0, 1, 2, 3, 4}, {scatter, 6, scatter, 7, scatter}, {5, 8, 9, 10, 1});
    const Screen plain = screenFromRows({0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 0, 1, 2, 3});
    struct Case {
        int freeGames;
        const Screen* screen;
        int multiplier;
    };
    for (const Case& c : {Case{0, &plain, 1}, Case{0, &scatters, 1}, Case{15, &scatters, 1}, Case{15, &plain, 3},
                          Case{30, &scatters, 3}}) {
        OndaviraProperties state;
        state.freeGames = c.freeGames;
        state.slots = *c.screen;
        EXPECT_EQ(presentationMultiplier(ondaviraMath(), state), c.multiplier) << c.freeGames;
    }
}

// --- The round's money ----------------------------------------------------------

TEST(OndaviraRoundTest, StakeRaisesTheBankAndTakeMovesTheWin) {
    OndaviraProperties state;
    PlainSlotAccount account(2500, 0.0);
    SlotRound round(ondaviraMath(), state, account);
    RandomSource random(10);
    ASSERT_TRUE(round.canSpin());
    round.spin(random);
    EXPECT_DOUBLE_EQ(account.bank().units(), 85.5);
    EXPECT_EQ(account.credits(), 2500 - 90);
    EXPECT_FALSE(state.isTaken);
    const Money paid = state.paid();
    const double bank = account.bank().units();
    EXPECT_EQ(round.takeWin(), paid);
    EXPECT_TRUE(state.isTaken);
    EXPECT_EQ(account.credits(), 2500 - 90 + paid * 10);
    EXPECT_DOUBLE_EQ(account.bank().units(), bank - paid * 10);
}

// At bet 3 the stake is 9 x 3 x 10 = 270, more than the 250 held; at bet 1 it is 90 and fits.
TEST(OndaviraRoundTest, SpinIsRefusedWhenTheStakeDoesNotFit) {
    OndaviraProperties state;
    state.betPerLine = 3;
    PlainSlotAccount account(250, 0.0);
    EXPECT_FALSE(SlotRound(ondaviraMath(), state, account).canSpin());
    state.betPerLine = 1;
    EXPECT_TRUE(SlotRound(ondaviraMath(), state, account).canSpin());
}

// Doubling 50 would make 100, or 1000 units, one more than the bank holds. The loss is settled
// before any draw, yet it still counts as one of the doublings, and the bank keeps its amount.
TEST(OndaviraRoundTest, ADoublingTheBankCannotPayIsLostWithoutADraw) {
    OndaviraProperties state;
    state.setPaid(50);
    state.isTaken = false;
    PlainSlotAccount account(0, 999.0);
    RandomSource random(13);
    static_cast<void>(random.rand(false));  // fills the pool
    const std::size_t before = random.poolRemaining();
    EXPECT_FALSE(SlotRound(ondaviraMath(), state, account).doubleUp(0, random).won);
    EXPECT_EQ(state.paid(), 0);
    EXPECT_EQ(state.gamble, 1);
    EXPECT_EQ(random.poolRemaining(), before);
    EXPECT_DOUBLE_EQ(account.bank().units(), 999.0);
}

// The bank of 1000 covers the doubled win of 100 x 10 exactly, so the limit itself is still
// allowed. Half of 95 percent is 47.5, and the chance uses the whole number 47.
TEST(OndaviraRoundTest, DoublingsAreWonAtHalfThePercentageWithOnePooledDraw) {
    OndaviraProperties state;
    PlainSlotAccount account(0, 1000.0);
    SlotRound round(ondaviraMath(), state, account);
    RandomSource random(14);
    constexpr int doublings = 100000;
    int won = 0;
    state.isTaken = false;
    for (int i = 0; i < doublings; ++i) {
        state.setPaid(50);
        // Starts a new series each time; otherwise the limit on doublings would soon refuse the
        // call.
        state.gamble = 0;
        const std::size_t before = random.poolRemaining();
        const bool result = round.doubleUp(i % 2, random).won;
        ASSERT_EQ(state.paid(), result ? 100 : 0);
        // An empty pool is refilled before the draw, which leaves its full size less one;
        // otherwise the count drops by one.
        ASSERT_EQ(before == 0 ? RandomSource::poolSize - 1 : before - 1, random.poolRemaining());
        won += result ? 1 : 0;
    }
    // 47 of 100; about five standard deviations.
    EXPECT_NEAR(static_cast<double>(won) / doublings, 0.47, 0.008);
    // Doubling changes only the pending win; credits move when it is taken.
    EXPECT_EQ(account.credits(), 0);
}

// The credits cover 100000 stakes of 90, which is 9 million units, and the bank is far above any
// win, so neither cuts the search short. The test ends at the first round with free games.
TEST(OndaviraRoundTest, FreeGamesRoundIsPlayedThroughAndTakenOnce) {
    OndaviraProperties state;
    PlainSlotAccount account(1000000000, 1e12);
    SlotRound round(ondaviraMath(), state, account);
    RandomSource random(12);
    for (int i = 0; i < 100000; ++i) {
        const Money credits = account.credits();
        const RoundSummary summary = round.playRound(random);
        // One stake goes out and one payment comes in, even when the round ran through many free
        // spins.
        EXPECT_EQ(account.credits(), credits - 90 + summary.taken * 10);
        EXPECT_EQ(summary.taken, summary.baseWin + summary.freeWin);
        EXPECT_EQ(state.freeGames, 0);
        EXPECT_EQ(state.freeGame, 0);
        if (summary.awarded) {
            EXPECT_GE(summary.freeSpins, 15);
            // Each further award adds fifteen games, so a round played to its end has a multiple
            // of 15.
            EXPECT_EQ(summary.freeSpins % 15, 0);
            return;
        }
    }
    ADD_FAILURE() << "no free games in 100000 rounds";
}

}  // namespace
}  // namespace qs
