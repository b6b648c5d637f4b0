#pragma once

#include <array>

namespace qs {

// The pirates on reels 1 to 4 (a row each, -1 for none) numbered 0..255,
// the states of the exact free-games round.
using PirateRows = std::array<int, 4>;
inline constexpr int pirateStates = 4 * 4 * 4 * 4;

inline PirateRows piratesOf(int state) {
    PirateRows pirates;
    for (int reel = 0; reel < 4; ++reel) {
        pirates[reel] = state % 4 - 1;
        state /= 4;
    }
    return pirates;
}

inline int stateOf(const PirateRows& pirates) {
    int state = 0;
    for (int reel = 3; reel >= 0; --reel) {
        state = state * 4 + pirates[reel] + 1;
    }
    return state;
}

}  // namespace qs
