#pragma once

#include "account/slot_game_properties.h"
#include "slots/games/pirrano/math/pirrano_math.h"

#include <array>
#include <string>
#include <vector>

namespace qs {

// One entry of Pirrano's win presentation.
struct PirranoWinEntry {
    enum class Type { bonus, pirate, shark, chest, line, scatter };

    Type type = Type::line;
    int win = 0;              // credits
    int shipIndex = -1;       // bonus and pirate: the ship's row
    int islandIndex = -1;     // bonus: the island's row
    int pirateIndex = -1;     // shark: the eaten pirate's reel; chest: the opener's reel (0: the ship)
    int sharkIndex = -1;      // shark: the shark's row
    int animationIndex = 4;   // chest: direction (row offset + 1) * 3 + reel offset + 1
    int chestX = 0;           // chest: reel offset x 114
    int chestY = 0;           // chest: row offset x 100
    int line = 0;             // line: 1..9
    int slot = 0;             // line and scatter: the paying symbol
    int slots = 0;            // line: symbols counted; scatter: scatters on the screen
};

// The win list of a shown screen: the ship's entry, sharks, chests, lines,
// then the scatters; the cells whose symbols play their win animation; and
// the reels whose pirate figure (or the ship's, reel 0) cheers at the first
// line shown.
struct PirranoWinList {
    std::vector<PirranoWinEntry> entries;
    std::vector<int> markedCells;
    std::array<bool, reelCount> animatedPirates{};
    int totalWin = 0;  // credits, chests included
};

// Builds the list from the state's screen, pirates and chests; the pirates,
// the ship as a wild, sharks and chests count only once free games have started.
PirranoWinList buildPirranoWinList(const PirranoMath& math, const PirranoProperties& game,
                                   bool freeGamesStarted);

}  // namespace qs
