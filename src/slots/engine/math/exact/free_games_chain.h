#pragma once

#include <vector>

namespace qs {

// A free-games round as a chain over what it carries from one free spin to
// the next (the awarded total, marks on the reels): a free spin played
// in state s pays reward[s] on average and leads to another state, awarding
// `games` more free games or not. Rounds start with `games` free games.
struct FreeGamesChain {
    struct Step {
        int next = 0;
        double withoutAward = 0;  // chance of going to next without an award
        double withAward = 0;     // chance of going to next with one
    };
    int games = 0;
    std::vector<double> start;   // chance of each state at the first free spin
    std::vector<double> reward;  // multiples of the bet per line
    std::vector<std::vector<Step>> steps;
};

// The mean win of a whole round, or (with rewards left out and the steps'
// chances those of spins that pay nothing) the chance that no spin of it
// pays. Solved over the number of free games left, by sweeps until the
// round's value stands still to 1e-15, up to as many games left as a round
// reaches with a chance of 1e-20 (a round that would climb beyond is counted
// as if it stopped climbing there). A chain whose awards add as many games as
// its spins use, on average, has rounds without end: refused.
double meanRoundWin(const FreeGamesChain& chain);
double chanceRoundPaysNothing(const FreeGamesChain& zeroChain);

}  // namespace qs
