/*
 * Checks the reel draw, pays, chests, pirates and spin decisions of PirranoMath against hand-built
 * screens and seeded random sources. The early tests call single steps of the math directly, the
 * decision tests run getScrollingGameResult on a prepared state, and the last ones go through
 * SlotRound. Screens are written row by row, while pirates are held as one row number for each of
 * reels 1 to 4, with -1 for none. In a free game the pirates move first, using the previous
 * screen, and the new screen is then drawn and paid for their new places.
 */
#include "slots/games/pirrano/math/pirrano_math.h"

#include "slots/engine/math/slot_round.h"
#include "slots/math/screen_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qs {
namespace {

using test::screenFromRows;

constexpr int chest = PirranoMath::chest;
constexpr int wild = PirranoMath::wild;
constexpr int scatter = PirranoMath::scatter;
// One symbol with two roles: on reel 0 it is the ship, on reel 4 the island. The draw keeps it off
// reels 1 to 3.
constexpr int bonus = PirranoMath::bonus;
constexpr int shark = PirranoMath::shark;

// Element i is the row of the pirate on reel i + 1, so {-1, 1, -1, -1} puts one pirate on the
// middle row of reel 2. Reel 0 has no element because the ship searches from there.
SpinContext freeGameWith(std::array<int, 4> pirates) {
    return SpinContext{.freeGamesTotal = 10, .inFreeGames = true, .reelMarks = pirates};
}

// The chests opened on a screen, read back from the engine's extra-win records.
struct OpenedChests {
    int sum = 0;
    std::vector<ChestEntry> chests;
};

// The braces call extraWins first, which fills records and returns the sum; the loop then decodes
// the records in the order they were written.
OpenedChests openChests(const Screen& screen, const SpinContext& context, RandomSource& random, bool plain) {
    ExtraWinList records;
    OpenedChests opened{pirranoMath().extraWins(screen, context, random, plain, &records), {}};
    for (int index = 0; index < records.size; ++index) {
        opened.chests.push_back(PirranoMath::chestOf(records[index]));
    }
    return opened;
}

// The order matters because the draw limits a reel by its last index. Ten sharks fill 126 to 135
// and nine more bonus entries 136 to 144, so a higher limit adds bonus entries and nothing else.
TEST(PirranoDistributionTest, AppendsTheExtraBonusEntriesAfterTheShark) {
    const auto& distribution = pirranoMath().slotsDistribution();
    ASSERT_EQ(distribution.size(), 145U);
    EXPECT_EQ(distribution[123], scatter);
    EXPECT_EQ(distribution[124], bonus);
    EXPECT_EQ(distribution[125], bonus);
    EXPECT_TRUE(std::all_of(distribution.begin() + 126, distribution.begin() + 136, [](int s) { return s == shark; }));
    EXPECT_TRUE(std::all_of(distribution.begin() + 136, distribution.end(), [](int s) { return s == bonus; }));
    EXPECT_EQ(pirranoMath().chestDistribution().size(), 54U);
}

TEST(PirranoDistributionTest, DrawRangesDependOnTheReelAndTheMode) {
    const ScreenDraw base = pirranoMath().screenDraw({});
    // Setting the total is enough to get the free-game ranges.
    const ScreenDraw free = pirranoMath().screenDraw(SpinContext{.freeGamesTotal = 10});
    // Index 135 is the last shark. A limit of 137 therefore takes in two of the extra bonus
    // entries, and 142 takes in seven.
    const std::array<int, 5> baseLast{137, 135, 135, 135, 135};
    const std::array<int, 5> freeLast{142, 135, 135, 135, 137};
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_EQ(base[reel].lastIndex, baseLast[reel]);
        EXPECT_EQ(free[reel].lastIndex, freeLast[reel]);
        // Sharks lie inside every reel's range, so in the base game it is this mask, with a bit
        // for each symbol, that keeps them out.
        EXPECT_TRUE(base[reel].excluded & symbolBit(shark));
        EXPECT_FALSE(free[reel].excluded & symbolBit(shark));
        EXPECT_EQ(static_cast<bool>(base[reel].excluded & symbolBit(bonus)), reel >= 1 && reel <= 3);
    }
}

TEST(PirranoDrawTest, ReelRestrictionsHoldInEveryMode) {
    RandomSource random(41);
    const std::array<int, 4> pirates{1, -1, 0, 2};
    // i % 2 picks the mode and i % 4 < 2 the last argument, so each of the four combinations gets
    // 5000 screens.
    for (int i = 0; i < 20000; ++i) {
        const bool free = i % 2 == 1;
        const SpinContext context = free ? freeGameWith(pirates) : SpinContext{};
        const Screen screen = pirranoMath().getRandomSlots(context, random, i % 4 < 2);
        ASSERT_TRUE(test::columnsAreDistinct(screen));
        for (int reel = 1; reel <= 3; ++reel) {
            ASSERT_FALSE(test::reelHolds(screen, reel, bonus));
        }
        if (!free) {
            ASSERT_EQ(test::countOf(screen, shark), 0);
            continue;
        }
        for (int reel = 1; reel < 5; ++reel) {
            const int row = pirates[reel - 1];
            if (row >= 0) {
                const int under = screen[cellOf(reel, row)];
                ASSERT_NE(under, scatter);
                // Reels 1 to 3 hold no bonus anyway, so this matters for the pirate on reel 4.
                ASSERT_NE(under, bonus);
            }
        }
    }
}

TEST(PirranoDrawTest, AColumnUnderAPirateIsDrawnAgainUntilHisCellIsFree) {
    RandomSource random(40);
    for (int i = 0; i < 5000; ++i) {
        const int row = i % 3;
        // Reel 4 matches the last pirate element and can draw both scatter and bonus, so both
        // forbidden symbols are put to the test there.
        const Column column = pirranoMath().getRandomColumn(4, freeGameWith({-1, -1, -1, row}), random);
        ASSERT_NE(column[row], scatter);
        ASSERT_NE(column[row], bonus);
        ASSERT_TRUE(column[0] != column[1] && column[1] != column[2] && column[0] != column[2]);
    }
}

struct LineCase {
    Line line;
    LineWin expected;
};

// Expected wins read pay, symbol, count. A single leading wild pays 2; two wilds followed by two
// 7s count as four 7s and pay 250 with no doubling for the wilds. Bonus and scatter pay nothing on
// a line.
TEST(PirranoLineTest, TheWildPaysFromOneAndNeverDoubles) {
    const LineCase cases[] = {
        {{wild, 0, 3, 3, 3}, {2, 0, 2}},
        {{wild, 1, 2, 4, 5}, {2, wild, 1}},
        {{wild, wild, 7, 7, 1}, {250, 7, 4}},
        {{bonus, 0, 0, 0, 0}, {0, 0, 0}},
        {{scatter, scatter, scatter, 1, 1}, {0, 0, 0}},
    };
    for (const LineCase& c : cases) {
        const LineWin result = pirranoMath().getLineWin(c.line);
        EXPECT_EQ(result.pay, c.expected.pay);
        // A line without pay has no meaningful symbol or count, so those are compared for paying
        // lines alone.
        if (c.expected.pay > 0) {
            EXPECT_EQ(result, c.expected);
        }
    }
}

TEST(PirranoScreenTest, ShipAndIslandPayAwardAndSound) {
    const Screen screen = screenFromRows({0, 1, 2, 3, 4}, {bonus, 5, 7, 0, bonus}, {3, 4, 5, 7, 1});
    // Ship and island together pay 5 for each of the 9 lines, 45 in all.
    EXPECT_EQ(pirranoMath().anywherePay(screen, 9, {}), 5 * 9);
    EXPECT_TRUE(pirranoMath().awards(screen));
    EXPECT_EQ(pirranoMath().triggerStops(screen), (std::array<int, 5>{1, 0, 0, 0, 2}));
}

TEST(PirranoScreenTest, IslandAlonePaysNothingAndSoundsPlain) {
    const Screen screen = screenFromRows({0, 1, 2, 3, 4}, {5, 5, 7, 0, bonus}, {3, 4, 5, 7, 1});
    EXPECT_EQ(pirranoMath().anywherePay(screen, 9, {}), 0);
    EXPECT_FALSE(pirranoMath().awards(screen));
    EXPECT_EQ(pirranoMath().triggerStops(screen)[4], 0);
}

TEST(PirranoScreenTest, ShipReadsAsAWildOnTheLinesThroughItInFreeGames) {
    const Screen screen = screenFromRows({0, 2, 3, 4, 5}, {bonus, 1, 2, 3, 4}, {7, 5, 1, 0, 2});
    const SpinContext free = freeGameWith({-1, -1, -1, -1});
    const Screen read = pirranoMath().lineScreen(screen, free);
    for (const int line : {1, 6, 7}) {
        // The ship stands first on these lines and reads as a wild, and one leading wild already
        // pays 2.
        EXPECT_GE(pirranoMath().getLineWin(pirranoMath().lineOf(read, line)).pay, 2) << line;
    }
    // In the base game the ship breaks those lines.
    EXPECT_EQ(pirranoMath().getLineWin(pirranoMath().lineOf(screen, 1)).pay, 0);
}

TEST(PirranoChestTest, TheShipOpensTheChestNextToItOnlyInFreeGames) {
    const Screen screen = screenFromRows({0, chest, 3, 4, 5}, {bonus, 1, 2, 3, 4}, {7, 5, 1, 0, 2});
    RandomSource random(42);
    const OpenedChests free = openChests(screen, freeGameWith({-1, -1, -1, -1}), random, true);
    EXPECT_GT(free.sum, 0);
    ASSERT_EQ(free.chests.size(), 1U);
    // An entry holds the searcher's reel, the steps to the chest in reels and in rows, and the
    // multiplier. From the ship on reel 0, row 1, to the chest on reel 1, row 0, that is 0, 1, -1,
    // so diagonal neighbours count.
    EXPECT_EQ(free.chests[0], (ChestEntry{0, 1, -1, free.sum}));
    const OpenedChests base = openChests(screen, {}, random, true);
    EXPECT_EQ(base.sum, 0);
    EXPECT_TRUE(base.chests.empty());
}

TEST(PirranoChestTest, AChestBetweenTwoSearchersIsOpenedByEach) {
    // The ship on row 1 of reel 0, a pirate on row 1 of reel 2, a chest on row 1 of reel 1.
    const Screen screen = screenFromRows({0, 2, 3, 4, 5}, {bonus, chest, 2, 3, 4}, {7, 5, 1, 0, 2});
    RandomSource random(43);
    const auto [sum, chests] = openChests(screen, freeGameWith({-1, 1, -1, -1}), random, false);
    ASSERT_EQ(chests.size(), 2U);
    // The multiplier is drawn at random, so it is compared with itself and the check rests on the
    // other three fields. Entries come in order of the searcher's reel: the ship, then the pirate
    // on reel 2 looking one reel back.
    EXPECT_EQ(chests[0], (ChestEntry{0, 1, 0, chests[0].multiplier}));
    EXPECT_EQ(chests[1], (ChestEntry{2, -1, 0, chests[1].multiplier}));
    EXPECT_EQ(sum, chests[0].multiplier + chests[1].multiplier);
    const auto& multipliers = pirranoExtras.chestMulties;
    EXPECT_NE(std::find(multipliers.begin(), multipliers.end(), chests[0].multiplier), multipliers.end());
}

TEST(PirranoChestTest, APirateOnHisOwnChestOpensIt) {
    const Screen screen = screenFromRows({0, 2, 3, 4, 5}, {1, 7, chest, 3, 4}, {7, 5, 1, 0, 2});
    RandomSource random(44);
    const auto [sum, chests] = openChests(screen, freeGameWith({-1, 1, -1, -1}), random, true);
    ASSERT_EQ(chests.size(), 1U);
    // Both steps are 0 because the chest lies under the pirate himself.
    EXPECT_EQ(chests[0], (ChestEntry{2, 0, 0, sum}));
}

TEST(PirranoPirateTest, ASharkOnThePirateTakesHisWildAndHisChests) {
    const Screen screen = screenFromRows({0, 2, 3, 4, 5}, {1, chest, shark, 3, 4}, {7, 5, 1, 0, 2});
    const SpinContext free = freeGameWith({-1, 1, -1, -1});
    RandomSource random(45);
    // The chest on reel 1 is right beside the pirate, yet stays shut because the shark covers his
    // cell.
    EXPECT_EQ(openChests(screen, free, random, true).sum, 0);
    EXPECT_EQ(pirranoMath().lineScreen(screen, free)[cellOf(2, 1)], shark);
    // At the next free game he is gone before the move.
    EXPECT_EQ(PirranoMath::movePirates({-1, 1, -1, -1}, screen), (std::array<int, 4>{-1, -1, -1, -1}));
}

// Each pirate keeps his row and shifts one element on: {2, 1, -1, 0} becomes {-1, 2, 1, -1}, where
// the 0 drops off after reel 4. The freed first element takes the ship's row, or -1 without a
// ship.
TEST(PirranoPirateTest, PiratesMoveRightAndLeaveAfterTheLastReel) {
    const Screen withShip = screenFromRows({bonus, 2, 3, 4, 5}, {1, 7, 0, 3, 4}, {7, 5, 1, 0, 2});
    EXPECT_EQ(PirranoMath::movePirates({-1, -1, -1, -1}, withShip), (std::array<int, 4>{0, -1, -1, -1}));
    const Screen plain = screenFromRows({0, 2, 3, 4, 5}, {1, 7, 0, 3, 4}, {7, 5, 1, 0, 2});
    EXPECT_EQ(PirranoMath::movePirates({2, 1, -1, 0}, plain), (std::array<int, 4>{-1, 2, 1, -1}));
}

TEST(PirranoDecisionTest, FirstFreeGameTakesThePirateOfTheAwardingShip) {
    PirranoProperties state;
    // This is the screen that awarded the free games. The call reads its ship on row 1 and then
    // replaces it, so the later checks see the new screen.
    state.slots = screenFromRows({0, 2, 3, 4, 5}, {bonus, 7, 0, 3, bonus}, {7, 5, 1, 0, 2});
    state.freeGames = 10;
    state.freeGame = 1;
    const PlainSlotAccount account(0, 1e12);
    RandomSource random(46);
    pirranoMath().getScrollingGameResult(state, account, random);
    EXPECT_EQ(state.pirates[0], 1);
    EXPECT_NE(state.slots[cellOf(1, 1)], scatter);
    EXPECT_NE(state.slots[cellOf(1, 1)], bonus);
}

TEST(PirranoDecisionTest, FreeGamesPayLinesAndChestsWithoutAMultiplier) {
    PirranoProperties state;
    state.betPerLine = 2;
    state.freeGames = 10;
    state.freeGame = 1;
    state.pirates = {1, 0, 2, -1};
    const PlainSlotAccount account(0, 1e12);
    RandomSource random(47);
    int chestSpins = 0;
    for (int i = 0; i < 3000; ++i) {
        state.pirates = {1, 0, 2, -1};
        state.slots = screenFromRows({0, 2, 3, 4, 5}, {bonus, 7, 0, 3, 4}, {7, 5, 1, 0, 2});
        const Money before = state.paid();
        const SpinOutcome outcome = pirranoMath().getScrollingGameResult(state, account, random);
        // Taken after the spin, so that the win is worked out again with the moved pirates and the
        // new screen.
        const SpinContext context = pirranoMath().spinContext(state);
        int multipliers = 0;
        for (const ChestEntry& entry : state.chests) {
            multipliers += entry.multiplier;
        }
        // Chest multipliers apply to the whole stake of 2 on 9 lines: a sum of 5 would give 90.
        ASSERT_EQ(outcome.extraWin, multipliers * 2 * 9);
        ASSERT_EQ(state.paid() - before, 2 * pirranoMath().getWin(state.slots, 9, context) + outcome.extraWin);
        chestSpins += state.chests.empty() ? 0 : 1;
        // Keeps every pass at the same total, whatever the spin did to it.
        state.freeGames = 10;
    }
    // With no chest opened, the extra-win check would merely compare zeros.
    EXPECT_GT(chestSpins, 0);
}

// With 500 already paid and a bank of 100, each spin comes back refused. The paid sum must stay as
// it was, and the screen shown must win nothing on lines or chests for the pirates as they stand
// after the move.
TEST(PirranoDecisionTest, RefusedFreeGameShowsANullScreenForTheCurrentPirates) {
    PirranoProperties state;
    state.freeGames = 10;
    state.freeGame = 3;
    state.setPaid(500);
    const PlainSlotAccount account(0, 100.0);
    RandomSource random(48);
    for (int i = 0; i < 10; ++i) {
        state.pirates = {0, 2, 1, -1};
        state.slots = screenFromRows({0, 2, 3, 4, 5}, {1, 7, 0, 3, 4}, {7, 5, 1, 0, 2});
        const SpinOutcome outcome = pirranoMath().getScrollingGameResult(state, account, random);
        EXPECT_TRUE(outcome.refused);
        EXPECT_EQ(state.paid(), 500);
        EXPECT_TRUE(state.chests.empty());
        const SpinContext context = pirranoMath().spinContext(state);
        EXPECT_EQ(pirranoMath().getWin(state.slots, 9, context), 0);
        EXPECT_EQ(openChests(state.slots, context, random, true).sum, 0);
    }
}

TEST(PirranoRoundTest, ARoundStartsWithoutPiratesOfTheLastOne) {
    PirranoProperties state;
    PlainSlotAccount account(1000000000, 1e12);
    SlotRound round(pirranoMath(), state, account);
    RandomSource random(49);
    int rounds = 0;
    for (int i = 0; i < 200000 && rounds < 3; ++i) {
        if (round.playRound(random).awarded) {
            ++rounds;
            // Checked once the awarded round is over, free games included: pirates left here would
            // carry into the next round.
            EXPECT_EQ(state.pirates, (std::array<int, 4>{-1, -1, -1, -1}));
        }
    }
    EXPECT_EQ(rounds, 3);
}

TEST(PirranoRoundTest, StakeRaisesTheBankByThePercentage) {
    PirranoProperties state;
    PlainSlotAccount account(1000, 0.0);
    RandomSource random(50);
    SlotRound(pirranoMath(), state, account).spin(random);
    // The bank starts at 0, so this is the whole change made by one spin.
    EXPECT_DOUBLE_EQ(account.bank().units(), 85.5);
}

}  // namespace
}  // namespace qs
