#pragma once

#include <cstddef>
#include <vector>

namespace qs {

// The chance of each whole win, by win (multiples of the bet per line); a
// sub-law where it is one part of a spin's outcomes, so that its chances add
// up to that part's chance rather than to 1.
using WinLaw = std::vector<double>;

// Adds part x scale into law, growing it as needed.
void addWins(WinLaw& law, const WinLaw& part, double scale = 1.0);
// The law of the sum of two independent wins (direct: the laws read here are short).
WinLaw sumOfWins(const WinLaw& a, const WinLaw& b);

// The chance of one part of a spin's outcomes and the first two moments of
// its win over that part: sum of chance x win and of chance x win^2.
struct WinMoments {
    double chance = 0;
    double mean = 0;
    double square = 0;

    void add(const WinMoments& other) {
        chance += other.chance;
        mean += other.mean;
        square += other.square;
    }
    // The same part with a win added that is independent of it and has these
    // moments (of its own, its chance 1).
    WinMoments plus(double addedMean, double addedSquare) const {
        return {chance, mean + chance * addedMean, square + 2 * mean * addedMean + chance * addedSquare};
    }
    WinMoments scaled(double factor) const { return {chance * factor, mean * factor, square * factor}; }
};

double meanOf(const WinLaw& law);    // sum of win x chance
double squareMeanOf(const WinLaw& law);  // sum of win^2 x chance

}  // namespace qs
