#include "slots/engine/math/double_up.h"

#include "slots/engine/math/slot_round.h"
#include "slots/games/ondavira/math/ondavira_math.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qs {
namespace {

// A win of `paid` waiting to be taken or doubled.
void pendingWin(SlotGameProperties& state, Money paid) {
    state.setPaid(paid);
    state.isTaken = false;
    state.gamble = 0;
}

// Each doubling tells how many are left; the fifth won one ends the double-up,
// a lost one ends it at once, and a sixth is refused.
TEST(DoubleUpTest, CountsDownToTheLastDoubling) {
    SlotGameProperties state;
    PlainSlotAccount account(0, 1e12);
    SlotRound round(ondaviraMath(), state, account);
    RandomSource random(5);
    bool sawLoss = false;
    bool sawFifth = false;
    for (int attempt = 0; attempt < 200 && !(sawLoss && sawFifth); ++attempt) {
        pendingWin(state, 10);
        Money stake = 10;
        for (int doubling = 1; canDoubleUp(state); ++doubling) {
            const int colour = doubling % 2;
            const DoubleUpOutcome outcome = round.doubleUp(colour, random);
            ASSERT_EQ(outcome.paid, outcome.won ? stake * 2 : 0);
            ASSERT_EQ(state.paid(), outcome.paid);
            ASSERT_EQ(outcome.card / 2 == colour, outcome.won) << "the card shows the colour that decided";
            ASSERT_EQ(state.gambleIcons[0], outcome.card);
            ASSERT_EQ(outcome.doublingsLeft, maxDoublings - doubling);
            ASSERT_EQ(outcome.over, !outcome.won || doubling == maxDoublings);
            sawLoss = sawLoss || !outcome.won;
            sawFifth = sawFifth || (outcome.won && doubling == maxDoublings);
            stake = outcome.paid;
        }
    }
    EXPECT_TRUE(sawLoss);
    EXPECT_TRUE(sawFifth);
    pendingWin(state, 10);
    state.gamble = maxDoublings;
    EXPECT_THROW(round.doubleUp(0, random), std::logic_error) << "a sixth doubling";
    state.gamble = 0;
    state.isTaken = true;
    EXPECT_THROW(round.doubleUp(0, random), std::logic_error) << "a win already taken";
}

// The history keeps its length; the newest card goes first.
TEST(DoubleUpTest, PutsTheCardShownFirstInTheHistory) {
    SlotGameProperties state;
    state.gambleIcons = {0, 1, 2, 3, 0, 1};
    pendingWin(state, 7);
    PlainSlotAccount account(0, 1e12);
    RandomSource random(9);
    const DoubleUpOutcome outcome = SlotRound(ondaviraMath(), state, account).doubleUp(1, random);
    const std::array<int, 6> expected{outcome.card, 0, 1, 2, 3, 0};
    EXPECT_EQ(state.gambleIcons, expected);
}

// The decision itself changes nothing and draws the same from the same source.
TEST(DoubleUpTest, TheDecisionIsPure) {
    SlotGameProperties state;
    pendingWin(state, 40);
    RandomSource first(21);
    RandomSource second(21);
    for (int round = 0; round < 50; ++round) {
        const DoubleUpOutcome a = decideDoubleUp(state, 0, Bank(1e6), 95, 10, first);
        const DoubleUpOutcome b = decideDoubleUp(state, 0, Bank(1e6), 95, 10, second);
        ASSERT_EQ(a.won, b.won);
        ASSERT_EQ(a.card, b.card);
    }
    EXPECT_EQ(state.paid(), 40);
    EXPECT_EQ(state.gamble, 0);
}

}  // namespace
}  // namespace qs
