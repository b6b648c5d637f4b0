#pragma once

#include "win_bands.h"

#include <functional>
#include <vector>

namespace qs::slotsim {

// What a run of consecutive spins won (credits), for figures whose interval
// comes from the spread between such runs.
struct Batch {
    long long spins = 0;
    double won = 0;
    double wonSquared = 0;  // sum of each spin's win squared
    std::array<long long, winBandCount> bandSpins{};
    std::array<double, winBandCount> bandWon{};
    long long awards = 0;  // spins that awarded free games
    double freeWon = 0;    // what their free-games rounds won

    void add(long long win, long long stake, bool awarded, long long freeWin) {
        const double value = static_cast<double>(win);
        ++spins;
        awards += awarded ? 1 : 0;
        freeWon += static_cast<double>(freeWin);
        won += value;
        wonSquared += value * value;
        const int band = winBandOf(win, stake);
        ++bandSpins[band];
        bandWon[band] += value;
    }
};

// A ratio of sums over all batches (sum of part / sum of whole) with a
// two-sided 95 % interval from the spread of the batches' own ratios,
// Student's t on batches - 1 degrees of freedom. It stays honest where spins
// are not independent of each other (a shared bank), as long as each batch is
// long beside the reach of that dependence. With fewer than two batches the
// interval is empty (low > high).
struct Estimate {
    double value = 0;
    double low = 1;
    double high = 0;
    bool hasInterval() const { return low <= high; }
};
using BatchSum = std::function<double(const Batch&)>;
Estimate ratioEstimate(const std::vector<Batch>& batches, const BatchSum& part, const BatchSum& whole);

// The 97.5 % point of Student's t distribution with df degrees of freedom.
double studentQuantile975(int degreesOfFreedom);

}  // namespace qs::slotsim
