#pragma once

#include "options.h"

#include <iosfwd>

namespace qs::slotsim {

// What a simulation counted, summed over its threads (money in credits).
struct SimulationStats {
    long long spins = 0;
    long long nullSpins = 0;
    long long hits = 0;
    long long freeRounds = 0;  // base spins that awarded free games
    long long baseWon = 0;
    long long freeWon = 0;
    long long maxWin = 0;
    double meanWin = 0;  // per base spin, its free games included
    double squares = 0;  // sum of squared deviations from meanWin

    void add(long long win);
    void merge(const SimulationStats& other);
    double variance() const { return spins > 1 ? squares / (spins - 1) : 0.0; }
};

SimulationStats simulate(const Options& options);

// Runs the simulation and writes its report; returns the exit status.
int runSimulate(const Options& options, std::ostream& out);

}  // namespace qs::slotsim
