#include "slots/engine/math/exact/screen_law.h"
#include "slots/engine/math/exact/screen_moments.h"
#include "slots/engine/math/exact/screen_wins.h"
#include "slots/engine/math/exact/zero_odds.h"

#include <map>

#include <gtest/gtest.h>

namespace qs {
namespace {

// A game small enough to read every screen: four symbols (two that pay on
// lines, a wild that doubles, a scatter that pays anywhere, awards from four
// reels and stands in for the wild in free games), so a column is one of 24
// and a screen one of 24^5. Pays start at four of a kind, so that many
// screens pay nothing.
SlotTables smallTables() {
    SlotTables tables;
    tables.gameId = 99;
    tables.symbolCount = 4;
    tables.wildSlotIndex = 2;
    tables.bonusSlotIndex = 3;
    tables.distributionArray = {5, 4, 2, 1};
    tables.bonusSlotAdd = 2;
    tables.payTable = {{{0, 0, 0, 20, 50}, {0, 0, 0, 10, 40}, {0, 0, 0, 100, 500}, {0, 0, 0, 0, 50}}};
    tables.wildDoubles = true;
    tables.unpaidOnLine = symbolBit(3);
    tables.wildLineRow = 2;
    tables.anywhereSymbols = symbolBit(3);
    tables.scatterWildInFreeGames = true;
    tables.freeGames = 10;
    tables.nullSpinDivisor = 120;
    tables.triggerSymbol = 3;
    tables.triggerCount = 4;
    return tables;
}

struct ScreenCase {
    const char* name;
    SpinContext context;
    int lines;
};

SpinContext freeGames() {
    SpinContext context;
    context.freeGamesTotal = 10;
    return context;
}

SpinContext bonusSymbol() {
    SpinContext context;
    context.bonusSymbol = 1;  // symbol 1 also pays anywhere
    return context;
}

class ExactFixtureTest : public testing::TestWithParam<ScreenCase> {};

INSTANTIATE_TEST_SUITE_P(Cases, ExactFixtureTest,
                         testing::Values(ScreenCase{"base", {}, 9}, ScreenCase{"free", freeGames(), 5},
                                         ScreenCase{"bonus", bonusSymbol(), 3}),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

// Every screen, with its chance from the columns' laws, evaluated by the
// engine itself: the laws' mean pay, chance of an award and chance of paying
// nothing, the law of its whole win split by award and that win's moments
// (read two lines at a time), must be the sums over all of them.
TEST_P(ExactFixtureTest, TheLawsAgreeWithEveryScreenReadByTheEngine) {
    const SlotMath math(smallTables());
    const ScreenCase& screenCase = GetParam();
    const ScreenLaw law(math, screenCase.context);
    // Long sums: 24^5 terms in long double, so their own rounding stays below the tolerance.
    long double mean = 0;
    long double award = 0;
    long double zeroWithout = 0;
    long double zeroWith = 0;
    std::map<std::pair<bool, int>, long double> wins;
    Screen screen{};
    std::array<std::size_t, reelCount> pick{};
    for (;;) {
        double chance = 1;
        for (int reel = 0; reel < reelCount; ++reel) {
            const ColumnOutcome& outcome = law.column(reel).outcomes()[pick[reel]];
            chance *= outcome.probability;
            for (int row = 0; row < rowCount; ++row) {
                screen[cellOf(reel, row)] = outcome.rows[row];
            }
        }
        const int win = math.getWin(screen, screenCase.lines, screenCase.context);
        const bool awards = math.awards(screen);
        mean += chance * win;
        award += awards ? chance : 0.0;
        wins[{awards, win}] += chance;
        if (win == 0) {
            (awards ? zeroWith : zeroWithout) += chance;
        }
        int reel = 0;
        while (reel < reelCount && ++pick[reel] == law.column(reel).outcomes().size()) {
            pick[reel++] = 0;
        }
        if (reel == reelCount) {
            break;
        }
    }
    EXPECT_NEAR(law.meanWin(screenCase.lines), static_cast<double>(mean), 1e-12 * static_cast<double>(mean));
    EXPECT_NEAR(law.triggerProbability(), static_cast<double>(award), 1e-13);
    const ZeroOdds odds = zeroOdds(law, screenCase.lines);
    EXPECT_NEAR(odds.withoutAward, static_cast<double>(zeroWithout), 1e-13);
    EXPECT_NEAR(odds.withAward, static_cast<double>(zeroWith), 1e-13);
    const std::map<ScreenOutcome, WinLaw> laws = screenWins(law, screenCase.lines);
    for (const auto& [key, chance] : wins) {
        const WinLaw& part = laws.at({0, key.first});
        ASSERT_LT(key.second, static_cast<int>(part.size()));
        EXPECT_NEAR(part[key.second], static_cast<double>(chance), 1e-14) << key.first << " " << key.second;
    }
    for (const auto& [outcome, part] : laws) {
        for (std::size_t win = 0; win < part.size(); ++win) {
            EXPECT_TRUE(part[win] == 0 || wins.contains({outcome.awards, static_cast<int>(win)})) << win;
        }
    }
    const std::map<ScreenOutcome, WinMoments> moments = screenMoments(law, screenCase.lines);
    for (const bool awards : {false, true}) {
        long double chance = 0;
        long double first = 0;
        long double second = 0;
        for (const auto& [key, part] : wins) {
            if (key.first == awards) {
                chance += part;
                first += part * key.second;
                second += part * key.second * key.second;
            }
        }
        const WinMoments& read = moments.at({0, awards});
        EXPECT_NEAR(read.chance, static_cast<double>(chance), 1e-13) << awards;
        EXPECT_NEAR(read.mean, static_cast<double>(first), 1e-12 * static_cast<double>(first)) << awards;
        EXPECT_NEAR(read.square, static_cast<double>(second), 1e-12 * static_cast<double>(second)) << awards;
    }
    // The case tells something only if both kinds of screens that pay nothing occur.
    EXPECT_GT(zeroWithout, 0.001);
    EXPECT_GT(zeroWith, 0.001);
}

}  // namespace
}  // namespace qs
