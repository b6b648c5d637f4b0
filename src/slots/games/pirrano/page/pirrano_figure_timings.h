#pragma once

#include <array>

namespace qs {

// What Pirrano's page shows beside the engine's presentation: the sounds of
// its pirate and shark wins and the timings and frames of its figures.
struct PirranoFigureTimings {
    int pirateSoundIndex = 10;  // "bonus" and "pirate" entries
    int sharkSoundIndex = 11;
    int chestWinTimeout = 2000;  // ms an opened chest shows its win
    int boatMovingLastFrame = 65;
    // Swimming frames by direction (row offset + 1) * 3 + reel offset + 1; -1 on the pirate's own cell.
    std::array<int, 9> pirateSwimsToChestFirstFrame{66, 142, 218, 294, -1, 370, 446, 522, 598};
    std::array<int, 9> pirateSwimsToChestLastFrame{103, 179, 255, 331, -1, 407, 483, 559, 635};
    std::array<int, 9> pirateSwimsToBoatFirstFrame{104, 180, 256, 332, -1, 408, 484, 560, 636};
    std::array<int, 9> pirateSwimsToBoatLastFrame{141, 217, 293, 369, -1, 445, 521, 597, 673};
};
inline constexpr PirranoFigureTimings pirranoFigureTimings{};

}  // namespace qs
