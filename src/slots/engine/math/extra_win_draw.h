#pragma once

#include <string>
#include <vector>

namespace qs {

// How a game draws the multiplier of each of its extra wins (SlotMath::extraWins),
// as a PAR sheet states it.
struct ExtraWinDraw {
    std::string rule;              // when the game finds extra wins, in a sentence
    std::string name;              // what one of them is: "chest"
    std::vector<int> multipliers;  // multiples of the total bet
    std::vector<int> weights;      // one per multiplier
};

}  // namespace qs
