#pragma once

#include "account/money.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qs {

// 15 symbol indexes, cell = reel * 3 + row; reels 0..4 from the left, row 0 on top.
using Screen = std::array<int, 15>;

// One round of a slot game, from the base spin to its settled win: what a
// player looks back on when a win is in doubt. Plain data: the round in play
// carries it, the history keeps it.
struct GameRound {
    std::int64_t id = 0;        // increases with every round, across games; 0 until kept
    int game = 0;
    std::int64_t time = 0;      // UTC seconds of the device clock at the base spin
    int bet = 0;                // bet per line, credits
    int lines = 0;
    std::vector<Screen> screens{};  // the base spin's, then each free spin's
    int freeGames = 0;          // free games awarded
    int gambleSteps = 0;        // doublings played on the win
    Money win = 0;              // credits: what the round pays (so far while it runs)

    bool operator==(const GameRound&) const = default;
};

}  // namespace qs
