#pragma once

#include "batches.h"
#include "options.h"

#include "account/random_source.h"

#include <iosfwd>
#include <vector>

namespace qs::slotsim {

// What a simulation counted, summed over its threads (money in credits).
struct SimulationStats {
    long long spins = 0;
    long long nullSpins = 0;
    long long hits = 0;
    long long freeRounds = 0;  // base spins that awarded free games
    long long baseWon = 0;
    long long freeWon = 0;
    long long doubleUpWon = 0;  // what the doublings added to the wins (negative: lost)
    long long maxWin = 0;
    long long maxFreeRound = 0;  // the largest win of one free-games round
    double meanWin = 0;  // per base spin, its free games included
    double squares = 0;  // sum of squared deviations from meanWin
    std::vector<Batch> batches;  // consecutive runs of spins of each thread, thread by thread

    void add(long long win);
    void merge(const SimulationStats& other);
    double variance() const { return spins > 1 ? squares / (spins - 1) : 0.0; }
};

// The random stream of thread `thread` of a run on `threads` threads: the
// seed's own sequence on one thread; otherwise a stream keyed by both, so that
// runs on different numbers of threads draw different samples rather than
// replaying parts of each other.
std::uint64_t threadStream(int threads, int thread);

// Plays `spins` base spins of options.game on a fresh account (options'
// lines, bet and bank, or uncapped) with this random source, the spins cut
// into `batches` runs of consecutive spins.
SimulationStats playSpins(const Options& options, long long spins, RandomSource& random, int batches);

// Plays options.spins base spins of options.game (the bank capped unless
// options.uncapped, each win doubled up to options.doubleUps times), on
// options.threads threads with a stream each.
SimulationStats simulate(const Options& options);

// The return with its interval from the batches.
Estimate returnEstimate(const SimulationStats& stats, long long stake);

// Runs the simulation and writes its report; returns the exit status.
int runSimulate(const Options& options, std::ostream& out);

}  // namespace qs::slotsim
