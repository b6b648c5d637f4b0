#pragma once

#include "options.h"

#include <iosfwd>

namespace qs::slotsim {

// The exact spread of a base spin's whole win (its free games included), in
// total bets, with no bank to cap it.
struct ExactSpread {
    double deviation = 0;   // standard deviation per spin
    double unfinished = 0;  // the chance of the free-games rounds left out, below 1e-12
    // 1.645 (the two-sided 90 % point of the normal law) times the deviation.
    double volatilityIndex() const { return 1.6448536269514722 * deviation; }
};
ExactSpread exactSpreadOf(int game, int lines);

// Writes the game's exact uncapped return; returns the exit status.
int runExact(const Options& options, std::ostream& out);

}  // namespace qs::slotsim
