#include "batches.h"
#include "in_play.h"
#include "slots/engine/math/double_up.h"
#include "options.h"
#include "simulate.h"

#include "slots/games/registry/math/game_returns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace qs::slotsim {
namespace {

TEST(BatchesTest, StudentPointsMatchTheTables) {
    const std::pair<int, double> points[] = {{1, 12.7062}, {9, 2.2622}, {30, 2.0423}, {31, 2.0395},
                                             {60, 2.0003}, {120, 1.9799}, {1000, 1.9623}};
    for (const auto& [df, point] : points) {
        EXPECT_NEAR(studentQuantile975(df), point, 2e-4) << df;
    }
}

TEST(BatchesTest, ARatioOfSumsWeighsBatchesByTheirWhole) {
    std::vector<Batch> batches(4);
    const double won[] = {10, 30, 20, 40};
    const long long spins[] = {10, 20, 10, 20};
    for (int i = 0; i < 4; ++i) {
        batches[i].won = won[i];
        batches[i].spins = spins[i];
    }
    const Estimate estimate = ratioEstimate(
        batches, [](const Batch& batch) { return batch.won; },
        [](const Batch& batch) { return static_cast<double>(batch.spins); });
    EXPECT_DOUBLE_EQ(estimate.value, 100.0 / 60.0);
    // Residuals won - value x spins: -6.67, -3.33, 3.33, 6.67; their squares sum to 111.1.
    const double margin = studentQuantile975(3) * std::sqrt(1000.0 / 9 * 4 / 3) / 60;
    EXPECT_NEAR(estimate.high - estimate.value, margin, 1e-12);
    EXPECT_NEAR(estimate.value - estimate.low, margin, 1e-12);
    EXPECT_FALSE(ratioEstimate({batches[0]}, [](const Batch&) { return 1.0; }, [](const Batch&) { return 1.0; })
                     .hasInterval());
}

TEST(WinBandsTest, BandsAreBoundedAboveByTheirTop) {
    const std::pair<long long, int> cases[] = {{0, 0}, {1, 1}, {9, 1}, {10, 2}, {18, 2}, {19, 3}, {45, 3},
                                               {46, 4}, {4500, 8}, {4501, 9}};
    for (const auto& [win, band] : cases) {
        EXPECT_EQ(winBandOf(win, 9), band) << win;
    }
}

// One thread plays the seed's own sequence; on more, thread t of a run on 4
// threads is not thread t of a run on 8, which would replay half of it.
TEST(SlotsimStreamsTest, ThreadStreamsDependOnTheSeedTheThreadAndTheThreadCount) {
    EXPECT_EQ(RandomSource(7, threadStream(1, 0)).rand(), RandomSource(7).rand());
    std::set<double> firsts;
    for (const int threads : {2, 4, 8}) {
        for (int thread = 0; thread < threads; ++thread) {
            for (const std::uint64_t seed : {7, 8}) {
                EXPECT_TRUE(firsts.insert(RandomSource(seed, threadStream(threads, thread)).rand()).second)
                    << seed << " " << threads << " " << thread;
            }
        }
    }
}

// Sessions from a fresh account's bank: every length at every bet, then the
// long run at every bet. At 50 per line the bank cannot pay what the tables
// would over 100 spins, so short sessions return well below them.
TEST(InPlayTest, ShortSessionsAtHighBetsReturnBelowTheTables) {
    Options options;
    options.game = 13;
    options.seed = 4;
    options.threads = 3;
    options.inPlaySpins = 20000;
    const std::vector<InPlayReturn> returns = inPlayReturns(options);
    ASSERT_EQ(returns.size(), (inPlaySessionSpins.size() + 1) * inPlayBets.size());
    EXPECT_EQ(returns.front().sessionSpins, 100);
    EXPECT_EQ(returns.front().sessions, 200);
    EXPECT_EQ(returns.back().sessionSpins, 0);
    EXPECT_EQ(returns.back().sessions, 8);
    for (const InPlayReturn& cell : returns) {
        EXPECT_TRUE(cell.rtp.low <= cell.rtp.value && cell.rtp.value <= cell.rtp.high) << cell.sessionSpins;
    }
    const InPlayReturn& shortAtFifty = returns[inPlayBets.size() - 1];
    ASSERT_EQ(shortAtFifty.bet, 50);
    EXPECT_LT(shortAtFifty.rtp.high, exactReturnOf(13)->rtp - 0.1);
    // The same seed plays the same sessions.
    EXPECT_EQ(inPlayReturns(options).front().rtp.value, returns.front().rtp.value);
}

// Runs of several threads, each on a stream of its own, scatter about the
// exact return as their intervals say, whether the interval comes from runs
// within each thread (4 threads) or from the threads themselves (8): over 40
// fixed seeds it covers the exact return in about 95 % of them (at least 34
// of 40, 4 standard deviations below 38).
TEST(SlotsimIntervalTest, MultiThreadIntervalsCoverTheExactReturn) {
    const double exact = exactReturnOf(13)->rtp;
    for (const int threads : {4, 8}) {
        int covered = 0;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Options options;
            options.command = Command::simulate;
            options.game = 13;
            options.spins = 40000;
            options.seed = seed;
            options.threads = threads;
            options.uncapped = true;
            const SimulationStats stats = simulate(options);
            EXPECT_EQ(stats.batches.size(), threads == 4 ? 32U : 8U);
            const Estimate estimate = returnEstimate(stats, 9);
            covered += estimate.low <= exact && exact <= estimate.high ? 1 : 0;
        }
        EXPECT_GE(covered, 34) << threads << " threads";
    }
}

// Every win doubled up as far as asked: each doubling keeps a win with the
// doubling odds and doubles it, so the uncapped return is the exact return
// times (2 x odds) per doubling tried, 0.94 at 95 %. Over 20 fixed seeds the
// interval covers that in about 95 % of them (at least 16 of 20).
TEST(SlotsimDoubleUpTest, TheUncappedReturnIsTheExactOneTimesTheDoublingsOdds) {
    const double exact = exactReturnOf(13)->rtp;
    const double perDoubling = 2 * doublingOdds(95);
    for (const int doublings : {1, maxDoublings}) {
        const double expected = exact * std::pow(perDoubling, doublings);
        int covered = 0;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Options options;
            options.command = Command::simulate;
            options.game = 13;
            options.spins = 100000;
            options.seed = seed;
            options.threads = 8;
            options.uncapped = true;
            options.doubleUps = doublings;
            const Estimate estimate = returnEstimate(simulate(options), 9);
            covered += estimate.low <= expected && expected <= estimate.high ? 1 : 0;
        }
        EXPECT_GE(covered, 16) << doublings << " doublings";
    }
}

}  // namespace
}  // namespace qs::slotsim
