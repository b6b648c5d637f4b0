#pragma once

#include "slots/engine/math/exact/free_games_chain.h"
#include "slots/engine/math/slot_math.h"

#include <functional>

namespace qs {

// A game's return from its tables alone, with no bank to cap the wins: rates
// as fractions, money in multiples of the total bet (lines x bet per line).
struct ExactReturn {
    int game = 0;
    int lines = 9;
    double rtp = 0;
    double baseRtp = 0;          // base spins, awarding ones included
    double baseLineRtp = 0;      // of which their line pays
    double baseAnywhereRtp = 0;  // and their pays anywhere (scatters)
    double freeRtp = 0;          // the free games they lead to
    double nullRate = 0;         // base spins forced to a screen that pays nothing
    double hitFrequency = 0;     // base spins that win something, their free games included
    double freeTriggerRate = 0;  // base spins that award free games
    double freeRoundMeanWin = 0;  // a free-games round, the awarding spin not included
    double freeRoundMeanSpins = 0;  // free spins in a round
};

// What a free-games round pays once awarded, in multiples of the bet per
// line. The chance that it pays nothing is asked for only when an awarding
// screen can itself pay nothing, so games whose award always pays skip it.
struct FreeRoundLaw {
    double meanWin = 0;
    std::function<double()> meanSpins;  // free spins in a round
    std::function<double()> chancePaysNothing;
};

// The return of a game whose base spins follow the engine's decision: a spin
// is forced to a screen that pays nothing with the chance 1 - percentage /
// nullSpinDivisor, else it shows a screen drawn with the base-game weights.
ExactReturn exactReturn(const SlotMath& math, int lines, double percentage, const FreeRoundLaw& freeRound);
// Only its return to player, which needs neither the chance of a hit nor the length of a round.
double exactRtp(const SlotMath& math, int lines, double percentage, const FreeRoundLaw& freeRound);

// A free-games round in which an award adds free games and the draw depends
// only on how many were awarded (scatters thinning as awards add up, or not at
// all): a chain over the awarded total until the draw stops changing. first is
// the context of the round's first spin but for the awarded total (a bonus
// symbol, say).
FreeRoundLaw addingFreeRound(const SlotMath& math, int lines, const SpinContext& first = {});

}  // namespace qs
