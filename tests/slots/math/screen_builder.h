/*
 * Builds test screens from rows and answers simple questions about them, with cellOf hiding how
 * reel and row map to a cell index.
 */
#pragma once

#include "slots/engine/math/slot_types.h"

#include <array>

namespace qs::test {

// A screen written as it is seen: top, middle and bottom row, reels left to right.
inline Screen screenFromRows(const std::array<int, 5>& top, const std::array<int, 5>& middle,
                             const std::array<int, 5>& bottom) {
    Screen screen{};
    for (int reel = 0; reel < reelCount; ++reel) {
        screen[cellOf(reel, 0)] = top[reel];
        screen[cellOf(reel, 1)] = middle[reel];
        screen[cellOf(reel, 2)] = bottom[reel];
    }
    return screen;
}

// Only cells of the same reel are compared; a symbol may repeat on different reels.
inline bool columnsAreDistinct(const Screen& screen) {
    for (int reel = 0; reel < reelCount; ++reel) {
        const int a = screen[cellOf(reel, 0)];
        const int b = screen[cellOf(reel, 1)];
        const int c = screen[cellOf(reel, 2)];
        if (a == b || b == c || a == c) {
            return false;
        }
    }
    return true;
}

// Counts over the whole screen. When columns are distinct, this is also the number of reels
// showing the symbol.
inline int countOf(const Screen& screen, int symbol) {
    int count = 0;
    for (const int cell : screen) {
        count += cell == symbol ? 1 : 0;
    }
    return count;
}

inline bool reelHolds(const Screen& screen, int reel, int symbol) {
    for (int row = 0; row < rowCount; ++row) {
        if (screen[cellOf(reel, row)] == symbol) {
            return true;
        }
    }
    return false;
}

}  // namespace qs::test
