#pragma once

#include "batches.h"
#include "options.h"

#include <array>
#include <vector>

namespace qs::slotsim {

// The return a player meets in play: sessions of a fixed number of base
// spins, each from a fresh account's bank, under the payout control, at a
// bet per line; and the long run of the same bank.
inline constexpr std::array<long long, 3> inPlaySessionSpins{100, 1000, 10000};
inline constexpr std::array<int, 3> inPlayBets{1, 10, 50};

struct InPlayReturn {
    int bet = 1;              // per line
    long long sessionSpins = 0;  // base spins a session plays; 0 for the long run
    long long sessions = 0;      // independent sessions (the long run: its threads)
    Estimate rtp;             // interval from the spread between sessions
};

// Every session length at every bet, then the long run at every bet, played
// on options.threads threads from options.seed (options.game, lines and
// bank): options.inPlaySpins base spins for each length and bet, and for the
// long run at each bet.
std::vector<InPlayReturn> inPlayReturns(const Options& options);

// The random stream of a session: one of its own for every cell and session.
std::uint64_t sessionStream(int cell, long long session);

}  // namespace qs::slotsim
