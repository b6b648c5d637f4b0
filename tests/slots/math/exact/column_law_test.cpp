#include "slots/engine/math/exact/column_law.h"

#include "slots/games/nautaro/math/nautaro_math.h"
#include "slots/games/ondavira/math/ondavira_math.h"
#include "slots/games/pirrano/math/pirrano_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace qs {
namespace {

struct DrawCase {
    const char* name;
    const SlotMath& math;
    SpinContext context;
    int reel;
};

SpinContext withPirates(const std::array<int, 4>& pirates) {
    SpinContext context;
    context.freeGamesTotal = 10;
    context.inFreeGames = true;
    context.reelMarks = pirates;
    return context;
}

// The law of a column is the law of the game's own column draw: every
// column's frequency over many plain draws lies within five standard
// deviations of its chance, and the chances sum to 1. Cases: plain weights,
// a reel that refuses the scatter, thinned free-games weights, a pirate's
// guarded row.
TEST(ColumnLawTest, MatchesTheGamesOwnColumnDraws) {
    SpinContext thinned;
    thinned.freeGamesTotal = 45;
    const DrawCase cases[] = {
        {"Ondavira base", ondaviraMath(), SpinContext{}, 2},
        {"Ondavira third award", ondaviraMath(), thinned, 0},
        {"Nautaro second reel", nautaroMath(), SpinContext{}, 1},
        {"Pirrano pirate on reel 4", pirranoMath(), withPirates({-1, -1, 1, -1}), 3},
        {"Pirrano reel 0 in free games", pirranoMath(), withPirates({-1, -1, -1, -1}), 0},
    };
    constexpr int draws = 200000;
    for (const DrawCase& draw : cases) {
        const ColumnLaw law(draw.math.slotsDistribution(), draw.math.screenDraw(draw.context)[draw.reel]);
        double total = 0;
        std::map<Column, double> chance;
        for (const ColumnOutcome& outcome : law.outcomes()) {
            ASSERT_NE(outcome.rows[0], outcome.rows[1]);
            ASSERT_NE(outcome.rows[1], outcome.rows[2]);
            ASSERT_NE(outcome.rows[0], outcome.rows[2]);
            chance[outcome.rows] += outcome.probability;
            total += outcome.probability;
        }
        EXPECT_NEAR(total, 1.0, 1e-12) << draw.name;
        RandomSource random(20260101);
        std::map<Column, int> seen;
        for (int i = 0; i < draws; ++i) {
            ++seen[draw.math.getRandomColumn(draw.reel, draw.context, random)];
        }
        for (const auto& [column, count] : seen) {
            ASSERT_TRUE(chance.contains(column)) << draw.name << ": a column the law says cannot land";
        }
        for (const auto& [column, p] : chance) {
            const double expected = p * draws;
            EXPECT_NEAR(seen[column], expected, 5 * std::sqrt(expected * (1 - p)) + 1) << draw.name;
        }
    }
}

}  // namespace
}  // namespace qs
